// What the facsimile window needs of the rest of the program: the chant it shows, what is
// selected in the data-entry window, a way to select there, and the one way to change the
// chant (a step of the undo history that marks the chants unsaved).
#pragma once

#include "facsimile/zone_editing.h"

#include <QString>

#include <functional>

namespace chant {

class Prompter;

class FacsimileHost {
public:
    virtual ~FacsimileHost() = default;

    // The current chant; nullptr when none is.
    virtual const Chant* currentChant() const = 0;
    // The syllable or neume selected in the data-entry window (syllable 0: none).
    virtual ZoneOwner selection() const = 0;
    // Selects a syllable or neume of the current chant in the data-entry window.
    virtual void select(const ZoneOwner& owner) = 0;
    // Runs `change` on the current chant as one step named `stepName` ("Link zone"); the
    // step is recorded only when `change` returns true and the chant changed.
    virtual void edit(const QString& stepName, const std::function<bool(Chant&)>& change) = 0;
    // The folder of the chant file ("" before the chants were saved), where images are
    // looked for first.
    virtual QString documentFolder() const = 0;
    virtual Prompter& prompter() = 0;
};

}  // namespace chant
