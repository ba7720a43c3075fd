/*
 * Turns the NABC descriptors of a GABC score into neume heads (type, liquescent, quilisma, detail)
 * using an NabcTable and the neume catalogue, and turns neumes back into table glyphs.
 * readNabcSnippet parses a snippet and first tries a short row of descriptors as one table glyph.
 * Otherwise it reads each descriptor with readRun, falling back to headsByRules, and records a
 * mapping message whenever the rules were needed. Each head's written text is kept so the score
 * can be written back as read. inferNeumeHead, neumeFromScore and setLengthsFromDetail build
 * neumes from score notes. barBefore and setFlagsAfterBar map a syllable's phrase and verse flags
 * to bars and back.
 */
#include "interchange/gabc_import_rules.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/nabc_descriptor.h"
#include "interchange/nabc_table.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

#include <algorithm>

namespace chant {

namespace {

// Gives tr() the context chant::GabcImportRules for the dropped-detail, mapping and description
// texts.
struct ImportRuleTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::GabcImportRules)
};

// The head the first of `forms` gives whose type the catalogue has. `missing` names a
// type of the table that the catalogue lacks, when that was all there was.
std::optional<NeumeHead> headOfForms(const std::vector<NabcForm>& forms,
                                     const NeumeCatalogue& catalogue, QString* missing) {
    // Forms are tried in the table's order. A form whose type the catalogue lacks is skipped, and
    // only the first such name is kept in missing. The result is nullopt only when every form was
    // skipped.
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
            // Plain details are stored as their own number (1 to 4), below the numbers given to a
            // type's named details.
            head.detail = static_cast<qint16>(form.plainDetail);
            break;
        case NabcForm::Variant::Detail:
            for (int k = 1; k <= catalogue.detailCount(head.typeIndex); ++k) {
                if (catalogue.detailName(k, head.typeIndex) == form.detailName) {
                    // Named details are numbered from 5: the catalogue's detail 1 becomes 5 and
                    // detail 3 becomes 7, clear of the four plain-detail codes.
                    head.detail = static_cast<qint16>(k + 4);
                    break;
                }
            }
            // A Detail form whose name the catalogue's type lacks gives no head, and the next form
            // is tried.
            if (head.detail == 0)
                continue;  // the catalogue's type has no such detail
            break;
        }
        return head;
    }
    return std::nullopt;
}

// Neumes made of one punctis descriptor at most (its count may say more).
constexpr int kMaxPunctisNeumes = 16;

// The characters looked for after a glyph's first two characters when searching for a modifier
// that stands for a plain detail.
bool isModifier(QChar c) { return QStringView(u"SGM-><~").contains(c); }

// Reads a run of descriptors as one neume: as the table has it, else without the letters
// and the modifier that stand for plain details, else also without the letters the table
// does not know. The modifier is looked for on the run's first basic glyph.
bool readRun(const std::vector<NabcNeume>& run, const NabcTable& table,
             const NeumeCatalogue& catalogue, NeumeHead& head, QStringList& dropped,
             QString* problem) {
    // written is the run's full key. Letters are split into those the table reads as plain details
    // (letterDetails) and the rest (otherLetters), in the order they appear.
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
    // The search starts at index 2, after the two-character base, and stops at the first
    // non-modifier. Only the first modifier the table gives a plain detail for is taken.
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
    // Attempts go from least to most removed: as written, without the plain-detail letters,
    // without any letters, and, only when a modifier gives a detail, those last two also without
    // the modifier. The first attempt that yields a head is used.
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
        // A head holds one detail. The form's own detail comes first, then the modifier's, then
        // the letters'; each further detail is reported in dropped. For example, a form with no
        // detail, a modifier giving 2 and a letter giving 3 leaves 2 and reports 3.
        for (const int d : details) {
            if (head.detail == 0)
                head.detail = static_cast<qint16>(d);
            else
                dropped.append(
                    ImportRuleTexts::tr("plain detail \"%1\" of glyph \"%2\" (a neume "
                                        "holds one detail)")
                        .arg(QLatin1String(NabcTable::plainDetailWords()[d - 1]), written));
        }
        // Letters are reported as dropped only when the winning attempt removed them from the key.
        if (a.otherLetters) {
            for (const QString& letter : otherLetters)
                dropped.append(ImportRuleTexts::tr("significant letter \"%1\" of glyph \"%2\"")
                                   .arg(letter, written));
        }
        return true;
    }
    // The message names the first type the catalogue lacked if any attempt met one; otherwise it
    // says the glyph has no type.
    if (problem)
        *problem = missing.isEmpty()
                       ? ImportRuleTexts::tr("glyph \"%1\" has no neume type in the catalogue")
                             .arg(written)
                       : ImportRuleTexts::tr(
                             "glyph \"%1\" stands for neume type \"%2\", which the "
                             "catalogue does not have")
                             .arg(written, missing);
    return false;
}

// A head of type `typeName` with what a rule sets; nullopt when the catalogue lacks the type.
std::optional<NeumeHead> headOfRule(const QString& typeName, const NabcRuleForm& form,
                                    const NeumeCatalogue& catalogue) {
    // The head is given the rule's liquescent, quilisma and plain detail as they are.
    NeumeHead head;
    head.typeIndex = catalogue.findType(typeName);
    if (head.typeIndex == 0)
        return std::nullopt;
    head.liquescent = form.liquescent;
    head.quilisma = form.quilisma;
    head.detail = static_cast<qint16>(form.plainDetail);
    return head;
}

// Only adds to the head: the flags are ORed, and a detail is set only when the head has none, so
// an earlier detail wins over the rule's.
void applyForm(NeumeHead& head, const NabcRuleForm& form) {
    head.liquescent = head.liquescent || form.liquescent;
    head.quilisma = head.quilisma || form.quilisma;
    if (head.detail == 0)
        head.detail = static_cast<qint16>(form.plainDetail);
}

// What the modifiers of `glyph` set by the table's rules.
void applyModifiers(NeumeHead& head, const QString& modifiers, const NabcTable& table) {
    for (const QChar m : modifiers) {
        if (const NabcRuleForm* form = table.modifierRule(m))
            applyForm(head, *form);
    }
}

// The head of one basic glyph: as the table has it with its modifiers, else its base
// glyph's type with what the modifiers set, else the glyph rule's type. Nothing for
// "none" (nihil); type 0 when nothing gives a type.
std::optional<NeumeHead> headOfGlyph(const NabcGlyph& g, const NabcTable& table,
                                     const NeumeCatalogue& catalogue) {
    // Tries the exact key (base, modifiers and variant), then the key without the variant, then
    // the base alone with the modifiers applied by the table's rules.
    if (const auto exact = headOfForms(table.formsOf(g.base + g.modifiers + g.variant),
                                       catalogue, nullptr))
        return exact;
    if (!g.variant.isEmpty()) {
        if (const auto h = headOfForms(table.formsOf(g.base + g.modifiers), catalogue, nullptr))
            return h;
    }
    std::optional<NeumeHead> head = headOfForms(table.formsOf(g.base), catalogue, nullptr);
    if (!head) {
        const NabcRuleType* rule = table.glyphRule(g.base);
        // A glyph rule with an empty type name means the glyph makes no neume, so no head is
        // returned at all.
        if (rule && rule->typeName.isEmpty())
            return std::nullopt;  // nihil
        head = rule ? headOfRule(rule->typeName, rule->form, catalogue) : std::nullopt;
        // When neither the table nor a rule yields a type the catalogue has, a type-0 head is
        // used; it still receives what the modifiers set.
        if (!head)
            head = NeumeHead{};
    }
    applyModifiers(*head, g.modifiers, table);
    return head;
}

// A descriptor the table lacks as a whole, read by the rules.
std::vector<NeumeHead> headsByRules(const NabcNeume& n, const NabcTable& table,
                                    const NeumeCatalogue& catalogue) {
    std::vector<NeumeHead> glyphHeads;
    QString bases;
    QString modifiers;
    for (const NabcGlyph& g : n.glyphs) {
        // Bases are joined with "!", so glyphs vi and pu give "vi!pu"; the modifiers are collected
        // in the same order.
        bases += (bases.isEmpty() ? QString() : QStringLiteral("!")) + g.base;
        modifiers += g.modifiers;
    }
    // The join with its punctis without its variants ("vi>1" as the table's "vi>"), or
    // without modifiers and variants, or the join alone.
    QString withoutVariants;
    for (const NabcGlyph& g : n.glyphs)
        withoutVariants += (withoutVariants.isEmpty() ? QString() : QStringLiteral("!")) + g.base +
                           g.modifiers;
    // With "vi>1" the key tried here is "vi>" plus the punctis; a head found this way already
    // accounts for the modifiers, so none are applied.
    if (const auto whole = headOfForms(table.formsOf(withoutVariants + n.punctis), catalogue, nullptr))
        return {*whole};
    // A head found from the bases alone gets the modifiers applied by the table's rules.
    if (const auto whole = headOfForms(table.formsOf(bases + n.punctis), catalogue, nullptr)) {
        NeumeHead head = *whole;
        applyModifiers(head, modifiers, table);
        return {head};
    }
    bool joined = false;
    // Several glyphs are first tried as one joined table glyph without punctis; if that fails,
    // each glyph is read on its own, and glyphs that make no neume add nothing.
    if (n.glyphs.size() > 1) {
        if (auto join = headOfForms(table.formsOf(bases), catalogue, nullptr)) {
            applyModifiers(*join, modifiers, table);
            glyphHeads.push_back(*join);
            joined = true;
        }
    }
    if (!joined) {
        for (const NabcGlyph& g : n.glyphs) {
            if (const auto h = headOfGlyph(g, table, catalogue))
                glyphHeads.push_back(*h);
        }
    }
    if (n.punctisList.empty())
        return glyphHeads;
    // One glyph with punctis of one kind: the compound type, where a rule names one.
    if (glyphHeads.size() == 1 && glyphHeads.front().typeIndex != 0) {
        const bool pre = n.punctisList.front().prepunctis;
        int count = 0;
        bool oneKind = true;
        for (const NabcPunctis& p : n.punctisList) {
            oneKind = oneKind && p.prepunctis == pre && p.shape.isNull();
            count += p.count;
        }
        const QString base = catalogue.neumeName(glyphHeads.front().typeIndex);
        const QString compound = oneKind ? table.punctisTypeRule(pre, base, count) : QString();
        // An empty compound name, or one the catalogue lacks, falls through to separate punctis
        // neumes.
        if (const qint16 t = compound.isEmpty() ? 0 : catalogue.findType(compound)) {
            glyphHeads.front().typeIndex = t;
            return glyphHeads;
        }
    }
    // Else every punctis a neume of its own: prepunctis before the glyph, subpunctis after.
    std::vector<NeumeHead> before;
    std::vector<NeumeHead> after;
    for (const NabcPunctis& p : n.punctisList) {
        const NabcRuleType* rule = table.punctisRule(p.shape);
        std::optional<NeumeHead> head =
            rule ? headOfRule(rule->typeName, rule->form, catalogue) : std::nullopt;
        // Each punctis entry gives at most kMaxPunctisNeumes heads whatever its count, so a count
        // of 40 gives 16. A head gets type 0 when there is no rule or the catalogue lacks the
        // rule's type.
        for (int k = 0; k < std::min(p.count, kMaxPunctisNeumes); ++k)
            (p.prepunctis ? before : after).push_back(head.value_or(NeumeHead{}));
    }
    // The result is the prepunctis, then the glyph heads, then the subpunctis.
    before.insert(before.end(), glyphHeads.begin(), glyphHeads.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// "tractulus, liquescent" for a mapping's warning.
QString describeHeads(const std::vector<NeumeHead>& heads, const NeumeCatalogue& catalogue) {
    QStringList parts;
    for (const NeumeHead& h : heads) {
        QString part = h.typeIndex == 0 ? ImportRuleTexts::tr("(a type from its notes)")
                                        : catalogue.neumeName(h.typeIndex);
        if (h.liquescent)
            part += ImportRuleTexts::tr(" liquescent");
        if (h.quilisma)
            part += ImportRuleTexts::tr(" with quilisma");
        // Only plain details 1 to 4 are named; named details (5 and up) are not described.
        if (h.detail >= 1 && h.detail <= 4)
            part += QStringLiteral(" ") + QLatin1String(NabcTable::plainDetailWords()[h.detail - 1]);
        parts.append(part);
        // With more than six heads, six are named and then the total, so 9 heads give six names
        // and "... (9 neumes)".
        if (parts.size() == 6 && heads.size() > 6) {
            parts.append(ImportRuleTexts::tr("... (%1 neumes)").arg(heads.size()));
            break;
        }
    }
    return parts.isEmpty() ? ImportRuleTexts::tr("no neume of its own")
                           : parts.join(QStringLiteral(", "));
}

}  // namespace

void readNabcSnippet(QStringView snippet, const NabcTable& table,
                     const NeumeCatalogue& catalogue, NabcHeads& out) {
    std::vector<NabcNeume> neumes;
    QString why;
    qsizetype errorAt = 0;
    QString rest;
    // On a parse failure, neumes holds the descriptors read before the error. Reaching
    // kMaxNabcDescriptors sets tooMany and returns with nothing else filled in. Otherwise, the
    // unread rest is described by its first 40 characters and the reason.
    if (!parseNabcSnippet(snippet, neumes, &why, &errorAt)) {
        if (neumes.size() >= static_cast<size_t>(kMaxNabcDescriptors)) {
            out.tooMany = true;
            return;
        }
        rest = snippet.mid(errorAt).toString();
        out.unread = QStringLiteral("\"%1\" (%2)").arg(rest.left(40), why);
    }
    QStringList ignored;
    // A row of a few descriptors may be one glyph of the table ("civi").
    if (neumes.size() > 1 && neumes.size() <= 4 && rest.isEmpty()) {
        NeumeHead head;
        if (readRun(neumes, table, catalogue, head, ignored, nullptr)) {
            QString written;
            for (const NabcNeume& n : neumes)
                written += n.written;
            out.heads.push_back(head);
            out.written.push_back(written);
            return;
        }
    }
    // lastFirst tracks the written entry of the last descriptor that gave heads, so trailing text
    // can be attached to it.
    QString pending;  // descriptors without a neume of their own (nihil): kept with the next
    qsizetype lastFirst = -1;
    for (const NabcNeume& n : neumes) {
        // More neumes than a syllable holds: the reader refuses the score; no need to read on.
        if (out.heads.size() > static_cast<size_t>(kMaxCount))
            break;
        std::vector<NeumeHead> heads;
        NeumeHead head;
        // A descriptor the table has as a whole gives one head; otherwise the rules give zero or
        // more heads and a mapping message records how it was read.
        if (readRun({n}, table, catalogue, head, ignored, nullptr)) {
            heads.push_back(head);
        } else {
            heads = headsByRules(n, table, catalogue);
            // Letters that stand for plain details set the first head's detail only if it has
            // none, so the first such letter wins.
            for (const QString& letter : n.letters) {
                const int d = table.plainDetailOfLetter(letterName(letter));
                if (d > 0 && !heads.empty() && heads.front().detail == 0)
                    heads.front().detail = static_cast<qint16>(d);
            }
            const QString form = n.glyph + n.punctis;
            out.mappings.emplace_back(
                form,
                ImportRuleTexts::tr("NABC \"%1\" has no glyph of its own in the table: read as "
                                    "%2; the descriptor is kept as written")
                    .arg(form.left(40), describeHeads(heads, catalogue)));
        }
        // A descriptor that gives no head has its written text carried in front of the next
        // descriptor that does.
        if (heads.empty()) {
            pending += n.written;
            continue;
        }
        lastFirst = static_cast<qsizetype>(out.written.size());
        // Only a descriptor's first head carries its written text; its further heads get empty
        // entries, so the descriptor is written back once.
        for (size_t h = 0; h < heads.size(); ++h) {
            out.heads.push_back(heads[h]);
            out.written.push_back(h == 0 ? pending + n.written : QString());
        }
        pending.clear();
    }
    // The unread rest is kept only when some neume exists to attach it to and every character is
    // one isKeepableNabcText allows; it then follows any trailing headless descriptors. With no
    // heads at all, pending text is not kept.
    out.unreadKept = lastFirst >= 0 && isKeepableNabcText(rest);
    if (out.unreadKept)
        pending += rest;
    if (lastFirst >= 0)
        out.written[static_cast<size_t>(lastFirst)] += pending;
}

// Allows ASCII letters and digits, the marks ! / ` - > < ~ and space; an empty text passes.
bool isKeepableNabcText(QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        QStringView(u"!/`-><~ ").contains(c);
        if (!ok)
            return false;
    }
    return true;
}

QString tableGlyphOf(const Neume& n, const NeumeCatalogue& catalogue, const NabcTable& table) {
    // The result is empty when the catalogue lacks the type or the table has no glyphs for its
    // name.
    if (!catalogue.hasType(n.typeIndex))
        return QString();
    const NabcTypeGlyphs* glyphs = table.glyphsOf(catalogue.neumeName(n.typeIndex));
    if (!glyphs)
        return QString();
    const bool detailCode = holdsDetailCode(n.detailKind) && !n.details.isText();
    // The code is 0 when the neume's detail kind carries no code or its detail is text.
    const int code = detailCode ? n.details.toInt() : 0;
    QString glyph;
    bool plainForm = false;
    // Glyph choice order: the named detail's glyph (codes 5 and up), then the liquescent glyph,
    // then the quilisma glyph, then the plain glyph.
    if (code >= 5)
        glyph = glyphs->detailGlyph(catalogue.detailName(code - 4, n.typeIndex));
    if (glyph.isEmpty() && n.liquescent)
        glyph = glyphs->liquescent;
    if (glyph.isEmpty() && n.quilisma)
        glyph = glyphs->quilisma;
    if (glyph.isEmpty()) {
        glyph = glyphs->plain;
        plainForm = true;
    }
    if (code < 1 || code > 4)
        return glyph;
    if (plainForm) {
        // The plain form's own glyph for a plain detail is indexed directly by the code (1 to 4);
        // an empty entry keeps the plain glyph unchanged.
        if (const std::optional<QString>& own = glyphs->plainDetails[static_cast<size_t>(code)])
            return own->isEmpty() ? glyph : *own;
    }
    // Otherwise the table's letter for the detail is appended to any chosen glyph, while its
    // modifier is put only into the plain form.
    const NabcPlainDetail part = table.plainDetail(code);
    if (part.kind == NabcPlainDetail::Kind::Letter)
        glyph += part.text;
    else if (part.kind == NabcPlainDetail::Kind::Modifier && plainForm)
        glyph = withGlyphModifier(glyph, part.text[0]);
    return glyph;
}

NeumeHead inferNeumeHead(const std::vector<ScoreNote>& notes, const NabcTable& table,
                         const NeumeCatalogue& catalogue) {
    // With no notes, the result is a type-0 head.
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
    // One note gives a glyph by its shape: v gives vi, o gives or, s gives st, w gives ql, and any
    // other shape gives pu. Two or three notes of one pitch and one shape s or v give ds/ts or
    // bv/tv; for example, two s notes on one step give "ds".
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
    // Otherwise, the first catalogue type in index order whose template has as many notes and
    // whose contour agrees with the steps wins. A one-note template always agrees, since the check
    // starts at the second note. With no match the type stays 0.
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

RelPos relPosBetween(std::optional<int> previousStep, int step) {
    // With no previous step the position is Unknown; steps 4 then 6 give Up, and 6 then 4 give
    // Down.
    return !previousStep           ? RelPos::Unknown
           : step == *previousStep ? RelPos::Same
           : step > *previousStep  ? RelPos::Up
                                   : RelPos::Down;
}

void setLengthsFromDetail(Neume& neume, const NeumeCatalogue& catalogue) {
    // Lengths are reset to Normal first, so a neume left with no usable detail loses any earlier
    // lengths.
    for (Note& note : neume.notes)
        note.length = NoteLength::Normal;
    if (!holdsDetailCode(neume.detailKind) || !neume.details.isInteger())
        return;
    const int code = neume.details.toInt();
    // A plain detail (1 to 4) gives every note the same length. A named detail within the type's
    // count sets only the first notes: as many as the fewest of the neume's notes, the template's
    // notes and kMaxPatternNotes, counted from 1. Any notes beyond stay Normal.
    if (code >= 1 && code <= 4) {
        for (Note& note : neume.notes)
            note.length = plainDetailLength(code);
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
    // The detail is stored as an integer even when it is 0, and the lengths then come from it in
    // setLengthsFromDetail.
    neume.details = TaggedValue::integer(head.detail);
    neume.notes.reserve(notes.size());
    for (const ScoreNote& n : notes) {
        Note note = blankNote();
        // previousStep is shared across calls, so a neume's first note is placed relative to the
        // previous neume's last note; a hollow note gets no letter mark but still moves
        // previousStep.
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
    // Verse takes precedence over phrase when both flags are set.
    return syllable.verse ? GabcBar::Verse : syllable.phrase ? GabcBar::Phrase : GabcBar::None;
}

void setFlagsAfterBar(GabcBar bar, bool firstSyllable, Syllable& syllable) {
    // The first syllable always gets both flags, and a verse bar sets both. So a syllable marked
    // verse but not phrase reads back with phrase set as well, while a phrase bar sets only
    // phrase.
    syllable.verse = firstSyllable || bar == GabcBar::Verse;
    syllable.phrase = firstSyllable || bar != GabcBar::None;
}

}  // namespace chant
