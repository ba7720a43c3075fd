// A modal dialog that shows many lines at once under a heading, with an OK button: the
// warnings of an export or an import, one line each, instead of one message box each.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace chant {

class ListDialog : public QDialog {
    Q_OBJECT
public:
    ListDialog(const QString& caption, const QString& heading, const QStringList& items,
               QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }

private:
    QListWidget* list_ = nullptr;
};

}  // namespace chant
