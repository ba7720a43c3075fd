// Chant > Properties... (Ctrl+Shift+P): the dialog over the current chant's properties,
// whose change is one step of the undo history.
#pragma once

#include <QObject>

namespace chant {

class ChantDocument;
class ChantPropertiesDialog;
class DataEntryWindow;

class ChantPropertiesMenu : public QObject {
    Q_OBJECT
public:
    // Adds the item to the data-entry window's Chant menu; owned by that window.
    ChantPropertiesMenu(ChantDocument& document, DataEntryWindow* form);

    void show();

private:
    ChantDocument& document_;
    DataEntryWindow* form_;
    ChantPropertiesDialog* dialog_ = nullptr;  // made on first use, owned by the window
};

}  // namespace chant
