#include "interchange/gabc_import_rules.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/nabc_descriptor.h"
#include "interchange/nabc_table.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <algorithm>

namespace chant {

namespace {

// The head the first of `forms` gives whose type the catalogue has. `missing` names a
// type of the table that the catalogue lacks, when that was all there was.
std::optional<NeumeHead> headOfForms(const std::vector<NabcForm>& forms,
                                     const NeumeCatalogue& catalogue, QString* missing) {
    for (const NabcForm& form : forms) {
        NeumeHead head;
        head.typeIndex = catalogue.findType(form.typeName);
        if (head.typeIndex == 0) {
            if (missing && missing->isEmpty())
                *missing = form.typeName;
            continue;
        }
        switch (form.variant) {
        case NabcForm::Variant::Plain:
            break;
        case NabcForm::Variant::Liquescent:
            head.liquescent = true;
            break;
        case NabcForm::Variant::Quilisma:
            head.quilisma = true;
            break;
        case NabcForm::Variant::PlainDetail:
            head.detail = static_cast<qint16>(form.plainDetail);
            break;
        case NabcForm::Variant::Detail:
            for (int k = 1; k <= catalogue.detailCount(head.typeIndex); ++k) {
                if (catalogue.detailName(k, head.typeIndex) == form.detailName) {
                    head.detail = static_cast<qint16>(k + 4);
                    break;
                }
            }
            break;
        }
        return head;
    }
    return std::nullopt;
}

bool isModifier(QChar c) { return QStringView(u"SGM-><~").contains(c); }

// Reads a run of descriptors as one neume: as the table has it, else without the letters
// and the modifier that stand for plain details, else also without the letters the table
// does not know. The modifier is looked for on the run's first basic glyph.
bool readRun(const std::vector<NabcNeume>& run, const NabcTable& table,
             const NeumeCatalogue& catalogue, NeumeHead& head, QStringList& dropped,
             QString* problem) {
    QString written;
    std::vector<int> letterDetails;
    QStringList otherLetters;
    for (const NabcNeume& n : run) {
        written += n.key();
        for (const QString& letter : n.letters) {
            const int d = table.plainDetailOfLetter(letterName(letter));
            if (d > 0)
                letterDetails.push_back(d);
            else
                otherLetters.append(letter);
        }
    }
    int modifierDetail = 0;
    qsizetype modifierAt = -1;
    const QString& first = run.front().glyph;
    for (qsizetype at = 2; at < first.size() && isModifier(first[at]); ++at) {
        if (const int d = table.plainDetailOfModifier(first[at])) {
            modifierDetail = d;
            modifierAt = at;
            break;
        }
    }
    // The run's key with some letters and perhaps the modifier left out.
    const auto keyWithout = [&](bool plainLetters, bool otherLettersToo, bool modifier) {
        QString key;
        for (size_t i = 0; i < run.size(); ++i) {
            const NabcNeume& n = run[i];
            QString glyph = n.glyph;
            if (i == 0 && modifier && modifierAt > 0)
                glyph.remove(modifierAt, 1);
            key += glyph + n.punctis;
            for (const QString& letter : n.letters) {
                const bool plain = table.plainDetailOfLetter(letterName(letter)) > 0;
                if (!(plain ? plainLetters : otherLettersToo))
                    key += letter;
            }
        }
        return key;
    };
    struct Attempt {
        QString key;
        bool plainLetters;
        bool otherLetters;
        bool modifier;
    };
    std::vector<Attempt> attempts{{written, false, false, false},
                                  {keyWithout(true, false, false), true, false, false},
                                  {keyWithout(true, true, false), true, true, false}};
    if (modifierDetail) {
        attempts.push_back({keyWithout(true, false, true), true, false, true});
        attempts.push_back({keyWithout(true, true, true), true, true, true});
    }
    QString missing;
    for (const Attempt& a : attempts) {
        const std::optional<NeumeHead> found =
            headOfForms(table.formsOf(a.key), catalogue, &missing);
        if (!found)
            continue;
        head = *found;
        std::vector<int> details;
        if (a.modifier)
            details.push_back(modifierDetail);
        if (a.plainLetters) {
            for (const int d : letterDetails)
                details.push_back(d);
        }
        for (const int d : details) {
            if (head.detail == 0)
                head.detail = static_cast<qint16>(d);
            else
                dropped.append(QStringLiteral("plain detail \"%1\" of glyph \"%2\" (a neume "
                                              "holds one detail)")
                                   .arg(QLatin1String(NabcTable::plainDetailWords()[d - 1]),
                                        written));
        }
        if (a.otherLetters) {
            for (const QString& letter : otherLetters)
                dropped.append(QStringLiteral("significant letter \"%1\" of glyph \"%2\"")
                                   .arg(letter, written));
        }
        return true;
    }
    if (problem)
        *problem = missing.isEmpty()
                       ? QStringLiteral("glyph \"%1\" has no neume type in the catalogue")
                             .arg(written)
                       : QStringLiteral("glyph \"%1\" stands for neume type \"%2\", which the "
                                        "catalogue does not have")
                             .arg(written, missing);
    return false;
}

}  // namespace

bool readNabcSnippet(QStringView snippet, const NabcTable& table,
                     const NeumeCatalogue& catalogue, std::vector<NeumeHead>& heads,
                     QStringList& dropped, QString* problem) {
    std::vector<NabcNeume> neumes;
    QString why;
    if (!parseNabcSnippet(snippet, neumes, &why)) {
        if (problem)
            *problem = QStringLiteral("\"%1\" is not NABC: %2").arg(snippet.toString(), why);
        return false;
    }
    if (neumes.size() > 1) {
        NeumeHead head;
        QStringList wholeDropped;
        if (readRun(neumes, table, catalogue, head, wholeDropped, nullptr)) {
            heads.push_back(head);
            dropped += wholeDropped;
            return true;
        }
    }
    for (const NabcNeume& n : neumes) {
        NeumeHead head;
        if (!readRun({n}, table, catalogue, head, dropped, problem))
            return false;
        heads.push_back(head);
    }
    return true;
}

NeumeHead inferNeumeHead(const std::vector<ScoreNote>& notes, const NabcTable& table,
                         const NeumeCatalogue& catalogue) {
    NeumeHead head;
    if (notes.empty())
        return head;
    bool onePitch = true;
    bool oneShape = true;
    for (const ScoreNote& n : notes) {
        onePitch = onePitch && n.step == notes.front().step;
        oneShape = oneShape && n.shape == notes.front().shape;
    }
    QString glyph;
    const char shape = notes.front().shape;
    if (notes.size() == 1) {
        glyph = shape == 'v'   ? QStringLiteral("vi")
                : shape == 'o' ? QStringLiteral("or")
                : shape == 's' ? QStringLiteral("st")
                : shape == 'w' ? QStringLiteral("ql")
                               : QStringLiteral("pu");
    } else if (onePitch && oneShape && notes.size() <= 3 && (shape == 's' || shape == 'v')) {
        glyph = shape == 's' ? (notes.size() == 2 ? QStringLiteral("ds") : QStringLiteral("ts"))
                             : (notes.size() == 2 ? QStringLiteral("bv") : QStringLiteral("tv"));
    }
    if (!glyph.isEmpty()) {
        if (const std::optional<NeumeHead> found =
                headOfForms(table.formsOf(glyph), catalogue, nullptr))
            return *found;
    }
    for (qint16 t = 1; t <= catalogue.neumeTypeCount; ++t) {
        if (catalogue.templateNoteCount(t) != static_cast<int>(notes.size()))
            continue;
        const Neume pattern = catalogue.neumeTemplate(t);
        bool agrees = true;
        for (size_t j = 1; j < notes.size() && agrees; ++j)
            agrees = contourAgrees(pattern.notes[j].relPos, notes[j - 1].step, notes[j].step);
        if (agrees) {
            head.typeIndex = t;
            return head;
        }
    }
    return head;
}

qint16 relPosBetween(std::optional<int> previousStep, int step) {
    const char* symbol = !previousStep            ? "?"
                         : step == *previousStep  ? "="
                         : step > *previousStep   ? "+"
                                                  : "-";
    return tablookup(relPosNames(), QLatin1String(symbol));
}

void setLengthsFromDetail(Neume& neume, const NeumeCatalogue& catalogue) {
    for (Note& note : neume.notes)
        note.length = 0;
    if (neume.detailKind > 0 || !neume.details.isInteger())
        return;
    const int code = neume.details.toInt();
    if (code >= 1 && code <= 4) {
        const qint16 length = tablookup(lengthNames(), detailLengthNames().at(code));
        for (Note& note : neume.notes)
            note.length = length;
    } else if (code >= 5 && code - 4 <= catalogue.detailCount(neume.typeIndex)) {
        const int count = std::min<int>({neume.noteCount(),
                                         catalogue.templateNoteCount(neume.typeIndex),
                                         NeumeCatalogue::kMaxPatternNotes});
        for (int j = 1; j <= count; ++j)
            neume.note(j).length = catalogue.detailPattern(j, code - 4, neume.typeIndex);
    }
}

Neume neumeFromScore(const NeumeHead& head, const std::vector<ScoreNote>& notes,
                     std::optional<int>& previousStep, const NeumeCatalogue& catalogue) {
    Neume neume = blankNeume();
    neume.typeIndex = head.typeIndex;
    neume.liquescent = head.liquescent;
    neume.quilisma = head.quilisma;
    neume.details = TaggedValue::integer(head.detail);
    neume.notes.reserve(notes.size());
    for (const ScoreNote& n : notes) {
        Note note = blankNote();
        note.relPos = relPosBetween(previousStep, n.step);
        if (!n.hollow) {
            if (const std::optional<PitchLetter> letter = letterAtStep(n.step))
                note.mark = static_cast<qint16>(letter->letter);
        }
        previousStep = n.step;
        neume.notes.push_back(note);
    }
    setLengthsFromDetail(neume, catalogue);
    return neume;
}

GabcBar barBefore(const Syllable& syllable) {
    return syllable.verse ? GabcBar::Verse : syllable.phrase ? GabcBar::Phrase : GabcBar::None;
}

void setFlagsAfterBar(GabcBar bar, bool firstSyllable, Syllable& syllable) {
    syllable.verse = firstSyllable || bar == GabcBar::Verse;
    syllable.phrase = firstSyllable || bar != GabcBar::None;
}

}  // namespace chant
