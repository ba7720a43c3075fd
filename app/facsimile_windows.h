// Chant > Facsimile: the facsimile window beside the data-entry window, following the
// data-entry window (its chant, its selection) and changing the chants through it, so that
// each change is a step of the undo history.
#pragma once

#include "facsimile/ui/facsimile_host.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace chant {

class ChantDocument;
class DataEntryWindow;
class FacsimileWindow;
class MainFrame;
class PageImages;

class FacsimileWindows : public QObject, public FacsimileHost {
    Q_OBJECT
public:
    // Adds Chant > Facsimile (Ctrl+Shift+M) to the data-entry window's Chant menu.
    FacsimileWindows(ChantDocument& document, MainFrame* frame, DataEntryWindow* form);

    // Opens the window, or brings it to the front.
    void show();
    // The window while it is open (nullptr once closed).
    FacsimileWindow* window() const;
    PageImages& images() { return *images_; }

    // The picture of the place of neume `neume` of syllable `syllable` in the manuscript
    // (its zone, else its syllable's, with a little of what is around it), at most 240
    // pixels wide or high; null when it has none or its page is not loaded yet (loading
    // starts then).
    QImage zonePicture(const Chant& chant, int syllable, int neume);

    const Chant* currentChant() const override;
    ZoneOwner selection() const override;
    void select(const ZoneOwner& owner) override;
    void edit(const QString& stepName, const std::function<bool(Chant&)>& change) override;
    QString documentFolder() const override;
    Prompter& prompter() override;

private:
    void addMenuItem();
    void focusChanged(QWidget* now);
    void columnsChanged();
    // The syllable whose text `field` is, or the neume whose type list `field` is or is
    // inside, in the data-entry window's columns as they are; nothing for another field.
    std::optional<ZoneOwner> ownerOfField(const QWidget* field) const;

    ChantDocument& document_;
    MainFrame* frame_;
    DataEntryWindow* form_;
    PageImages* images_;
    QPointer<FacsimileWindow> window_;
    // The syllable or neume being worked on: the one whose field in the data-entry window
    // had the focus last, or the one selected there or by a click on its zone since. A
    // zone drawn on the page belongs to it, and the page follows it.
    ZoneOwner current_;
    qint16 seenSyllable_ = 0;  // the selection when the columns last changed
    qint16 seenNeume_ = 0;
};

}  // namespace chant
