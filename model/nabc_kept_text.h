// The NABC a GABC import keeps with a neume, so that nothing a scholar wrote is lost: the
// neume's intervals field, as free text (interval kind 2), holds
//
//   nabc:DESCRIPTORS            the NABC the neume came from, exactly as written (spacing,
//                               modifiers, variants, pitch descriptors, punctis, letters)
//   nabc:DESCRIPTORS|LINE2...   the same, with the text of the second (third ...) NABC line
//                               of its notes
//   nabc:+                      a neume made from the same descriptor as the neume before
//                               it (a "pe!cl" join split in two, a subpunctis)
//
// The GABC export writes the descriptors back as they stand here. The displays show the
// significant and Tironian letters of the text beside the neume.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace chant {

inline constexpr IntervalKind kNabcKeptIntervalKind = IntervalKind::FreeText;

struct NabcKept {
    bool continues = false;  // "nabc:+"
    QString written;         // the first NABC line's descriptors
    QStringList moreLines;   // the second and later NABC lines

    QString text() const;
};

// What the neume keeps, when its intervals field holds NABC.
std::optional<NabcKept> nabcKeptOf(const Neume& neume);
std::optional<NabcKept> parseNabcKept(IntervalKind intervalKind, const QString& intervals);

// The letters of kept NABC as the displays show them beside the neume: the names of its
// significant letters ("lsc3" -> "c") and Tironian letters ("lti2" -> "i"), in their
// order, separated by spaces; "" for any other intervals text.
QString nabcKeptLetters(IntervalKind intervalKind, const QString& intervals);

// Kept NABC as a person reads it: the descriptors with a space before each significant or
// Tironian letter and " | " between the lines ("talsi8" -> "ta lsi8"); "" for other text.
QString nabcKeptReadable(IntervalKind intervalKind, const QString& intervals);

}  // namespace chant
