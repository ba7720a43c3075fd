/*
 * Adds Properties... with Ctrl+Shift+P to the data-entry window's Chant menu and edits the current
 * chant's properties in a dialog run inside the document's runCommand. The dialog is made once and
 * reused.
 */
#include "app/chant_properties_menu.h"

#include "app/object_names.h"
#include "entry/chant_document.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"
#include "model/prompter.h"
#include "properties/ui/chant_properties_dialog.h"

#include <QAction>
#include <QMenu>

namespace chant {

ChantPropertiesMenu::ChantPropertiesMenu(ChantDocument& document, DataEntryWindow* form)
    : QObject(form), document_(document), form_(form) {
    QAction* chantMenu = form_->menuItem(objectname::kChantMenu);
    QMenu* menu = chantMenu ? chantMenu->menu() : nullptr;
    if (!menu)
        return;
    QAction* properties = menu->addAction(tr("Propert&ies..."));
    properties->setObjectName(QLatin1String(objectname::frame::kChantProperties));
    properties->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    connect(properties, &QAction::triggered, this, &ChantPropertiesMenu::show);
}

void ChantPropertiesMenu::show() {
    // Parented to the form's top-level window, which owns it.
    if (!dialog_)
        dialog_ = new ChantPropertiesDialog(form_->window());
    document_.runCommand(
        QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Chant properties")),
        [this](EditContext& ctx) {
            CommandResult result;
            Chant* chant = ctx.store.current();
            // With no chant there is nothing to edit: the user is told, and the command returns
            // before the dialog opens.
            if (!chant) {
                ctx.prompter.message(tr("There is no chant to describe: add one or open a "
                                        "chant file first."),
                                     Buttons::Ok);
                return result;
            }
            QStringList labels;
            // The facsimile page labels are handed to the dialog with the properties.
            for (const FacsimilePage& page : chant->facsimile.pages)
                labels.append(page.label);
            // The full name, or the short name when the full name is empty.
            const QString name = chant->fullName.isEmpty() ? chant->shortName : chant->fullName;
            // The command's changed flag is whatever editChantProperties returns.
            result.changed = editChantProperties(*dialog_, name, chant->properties, labels);
            return result;
        },
        ChantDocument::Commit::First);
}

}  // namespace chant
