/*
 * Builds a dialog with a word-wrapped heading above a list of the given lines and an OK button
 * that accepts the dialog. Object names let its parts be found by name.
 */
#include "app/list_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace chant {

ListDialog::ListDialog(const QString& caption, const QString& heading, const QStringList& items,
                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("listDialog"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(heading, this);
    label->setObjectName(QStringLiteral("listHeading"));
    label->setWordWrap(true);
    layout->addWidget(label);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("listItems"));
    list_->addItems(items);
    list_->setWordWrap(true);
    // Extended selection allows several lines or a range of lines to be selected at once.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // OK is the default button, so Enter closes the dialog with accept.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    resize(640, 360);
}

}  // namespace chant
