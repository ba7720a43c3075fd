// The field of the entry line (object name "EntryLine"): one line of text that makes a
// syllable (typing/entry_line.h gives the syntax). It remembers the lines entered in it:
// Up goes back through them, Down forward again, and Down past the newest brings back
// what was being typed. Enter asks for the line to be entered. Undo and Redo keys undo the
// typing in the field while there is some, and otherwise go to Edit > Undo and Redo: right
// after a line was entered, Ctrl+Z takes back its syllable.
#pragma once

#include <QLineEdit>
#include <QStringList>

namespace chant {

class EntryLineField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryLineField(QWidget* parent = nullptr);

    // The line was entered: it is remembered and the field emptied for the next.
    void remember(const QString& line);

signals:
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void recall(int index);

    QStringList lines_;
    int recalled_ = 0;  // the line shown: 0..lines_.size(); lines_.size() is the draft
    QString draft_;     // what was being typed before Up
};

}  // namespace chant
