// The entry line of the data-entry window: its field, the message beside it, Edit > Entry
// line, and entering a line as one step of the edit history. Positions are in twips.
#include "entry/ui/entry_line_field.h"
#include "entry/ui/object_names.h"

#include "entry/ui/data_entry_window.h"
#include "interchange/nabc_table.h"
#include "model/prompter.h"
#include "model/twips.h"
#include "typing/entry_line.h"
#include "typing/typed_syllable.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace chant {

namespace {

// Under the note columns, across the width of the columns.
constexpr int kRuleTop = 8130;
constexpr int kTop = 8250;
constexpr int kLabelLeft = 120;
constexpr int kFieldLeft = 1500;
constexpr int kFieldWidth = 6100;
constexpr int kFieldHeight = 330;
constexpr int kMessageLeft = 7700;
constexpr int kMessageWidth = 4100;
constexpr int kMessageHeight = 570;  // two lines
constexpr int kPlaceTop = kTop + kFieldHeight + 30;
constexpr int kPlaceHeight = 255;
constexpr int kBottomMargin = 300;

// Lets Ctrl+E reach Edit > Entry line, and Ctrl+End Syllable > Select Last, whichever field
// has the keyboard: on X11 a text field takes Ctrl+E for itself (to the end of the line, as
// in Emacs) and Ctrl+End (to the end of the text) before any shortcut.
// Ctrl+End only in the data-entry window: elsewhere (the help) it keeps its own meaning.
class EntryLineShortcutFirst : public QObject {
public:
    EntryLineShortcutFirst(QWidget* window, QObject* parent) : QObject(parent), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool toEnd = key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_End);
        if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_E) && !toEnd)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (toEnd && (!widget || !window_ || !window_->isAncestorOf(widget)))
            return false;
        event->ignore();  // no widget claims it: the shortcut runs
        return true;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

EntryLineField::EntryLineField(QWidget* parent) : QLineEdit(parent) {}

void EntryLineField::remember(const QString& line) {
    if (lines_.isEmpty() || lines_.back() != line)
        lines_.append(line);
    recalled_ = static_cast<int>(lines_.size());
    draft_.clear();
    setText(QString());  // empty, and nothing of the entered line left to undo here
}

bool EntryLineField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            ((key->matches(QKeySequence::Redo) ||
              key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) &&
             !isRedoAvailable())) {
            event->ignore();  // for the Edit menu
            return true;
        }
    }
    return QLineEdit::event(event);
}

void EntryLineField::recall(int index) {
    if (index < 0 || index > lines_.size())
        return;
    if (recalled_ == lines_.size())
        draft_ = text();  // what was being typed comes back after the newest line
    recalled_ = index;
    setText(index == lines_.size() ? draft_ : lines_.at(index));
}

void EntryLineField::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterPressed();
            return;
        case Qt::Key_Up:
            recall(recalled_ - 1);
            return;
        case Qt::Key_Down:
            recall(recalled_ + 1);
            return;
        default:
            break;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DataEntryWindow::buildEntryLine() {
    auto* rule = new QFrame(this);
    rule->setObjectName(objectname::kEntryLineRule);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twips::toPixels(*rule, kLabelLeft, kRuleTop, 11680, 30));

    auto* caption = new QLabel(tr("Entry line"), this);
    caption->setObjectName(objectname::kEntryLineLabel);
    caption->setGeometry(twips::toPixels(*caption, kLabelLeft, kTop + 40, kFieldLeft - 200, 285));

    entryLine_ = new EntryLineField(this);
    entryLine_->setObjectName(objectname::kEntryLine);
    entryLine_->setGeometry(twips::toPixels(*entryLine_, kFieldLeft, kTop, kFieldWidth,
                                            kFieldHeight));
    entryLine_->setToolTip(
        tr("One syllable a line: [|| or |] text, then its neumes: name or NABC glyph, "
           "> liquescent, * quilisma, - episema, .detail, :letters. Enter makes the "
           "syllable; Up and Down recall earlier lines."));
    caption->setBuddy(entryLine_);
    setTabOrder(noteLength(kColumnCount), entryLine_);

    entryLineMessage_ = new QLabel(this);
    entryLineMessage_->setObjectName(objectname::kEntryLineMessage);
    entryLineMessage_->setWordWrap(true);
    entryLineMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette red = entryLineMessage_->palette();
    red.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    entryLineMessage_->setPalette(red);
    entryLineMessage_->setGeometry(twips::toPixels(*entryLineMessage_, kMessageLeft, kTop + 20,
                                                   kMessageWidth, kMessageHeight));

    // Where the next syllable goes, under the field.
    entryLinePlace_ = new QLabel(this);
    entryLinePlace_->setObjectName(objectname::kEntryLinePlace);
    entryLinePlace_->setGeometry(twips::toPixels(*entryLinePlace_, kFieldLeft, kPlaceTop,
                                                 kFieldWidth, kPlaceHeight));
    entryLinePlace_->setEnabled(false);  // drawn grey: a hint, not a control
    connect(&document_, &ChantDocument::changed, this, &DataEntryWindow::showEntryLinePlace);
    connect(&document_, &ChantDocument::columnsChanged, this,
            &DataEntryWindow::showEntryLinePlace);
    connect(&document_, &ChantDocument::commandRan, this, &DataEntryWindow::showEntryLinePlace);

    setFixedSize(width(), std::max(height(), twips::toPixelsY(*this, kTop + kMessageHeight +
                                                                         kBottomMargin)));

    connect(entryLine_, &EntryLineField::enterPressed, this, &DataEntryWindow::enterLine);
    connect(entryLine_, &QLineEdit::textEdited, this,
            [this] { showEntryLineMessage(QString()); });

    // Edit > Entry line (Ctrl+E) is in the command table; its shortcut comes first.
    if (QAction* item = menuItem(objectname::kEntryLineItem))
        qApp->installEventFilter(new EntryLineShortcutFirst(this, item));
}

void DataEntryWindow::setEntryLineCatalogue(const QString& cataloguePath) {
    entryLineCatalogue_ = cataloguePath;
    entryLineTable_.reset();
}

const NabcTable& DataEntryWindow::entryLineTable() {
    if (!entryLineTable_) {
        entryLineTable_ = std::make_shared<NabcTable>();
        ReadError error;
        if (!entryLineCatalogue_.isEmpty() &&
            !loadNabcTableFor(entryLineCatalogue_, *entryLineTable_, nullptr, &error)) {
            *entryLineTable_ = NabcTable();
            entryLineTableProblem_ =
                tr("%1 - NABC glyphs are not known, type names are").arg(error.toString());
        }
    }
    return *entryLineTable_;
}

void DataEntryWindow::showEntryLineMessage(const QString& message) {
    entryLineMessage_->setText(message);
}

void DataEntryWindow::showEntryLinePlace() {
    entryLinePlace_->setText(chant::entryLinePlace(store_, columns_));
}

void DataEntryWindow::onEntryLine() {
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (QMdiArea* area = child->mdiArea())
            area->setActiveSubWindow(child);
    }
    activateWindow();
    entryLine_->setFocus(Qt::ShortcutFocusReason);
}

void DataEntryWindow::enterLine() {
    const QString line = entryLine_->text();
    if (!store_.current()) {
        showEntryLineMessage(tr("No chant to enter into: Chant > Add makes one"));
        return;
    }
    const NabcTable& table = entryLineTable();
    EntryLineError error;
    const std::optional<TypedSyllable> typed = readEntryLine(line, catalogue_, table, &error);
    if (!typed) {
        // The line stays as it was, its wrong part selected, so that typing mends it.
        entryLine_->setSelection(error.from, error.length);
        showEntryLineMessage(error.message);
        return;
    }
    const CommandResult result =
        document_.runCommand(tr("Entry line"),
                   [&typed](EditContext& ctx) { return enterTypedSyllable(ctx, *typed); });
    if (!result.changed) {
        showEntryLineMessage(tr("The chant holds 32767 syllables, the most it can"));
        return;
    }
    entryLine_->remember(line);
    showEntryLineMessage(entryLineTableProblem_);
    entryLine_->setFocus(Qt::OtherFocusReason);
}

}  // namespace chant
