// Choosing a neume type by name in a neume column, the palette buttons, and the
// adjustment of a new neume's first note to the neume before it.
#include "catalogue/neume_catalogue.h"
#include "entry/command_support.h"
#include "entry/commands.h"
#include "model/prompter.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

namespace chant {

using namespace entrysupport;

namespace {

struct NeumeEntryTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::NeumeEntry)
};

bool isRisingType(const QString& name) {
    return name == QLatin1String("virga") || name == QLatin1String("virgaStrata") ||
           name == QLatin1String("pressusMaior") || name.startsWith(QLatin1String("climacus"));
}

bool isFallingType(const QString& name) {
    return name == QLatin1String("punctum") || name == QLatin1String("tractulus") ||
           name == QLatin1String("gravis") || name.startsWith(QLatin1String("scandicus")) ||
           name.contains(QLatin1String("Cumbi")) || name.contains(QLatin1String("Praebip"));
}

bool isLowType(const QString& name) {
    return name == QLatin1String("punctum") || name == QLatin1String("tractulus") ||
           name == QLatin1String("gravis");
}

// Runs Neume > Add for a caller that fills the new neume itself.
CommandResult addNeumeDeferred(EditContext& ctx) {
    const bool before = ctx.deferRefresh;
    ctx.deferRefresh = true;
    CommandResult r = addNeume(ctx);
    ctx.deferRefresh = before;
    return r;
}

// The previous neume's type name and the symbol of the previous note for neume j of
// syllable s; false when there is no previous neume to follow.
bool previousNeumeOf(const Chant& chant, int s, int j, const NeumeCatalogue& catalogue,
                     QString& previousType, QString& previousSymbol) {
    Note previous = blankNote();
    const Neume* before = nullptr;
    if (j >= 2) {
        before = &chant.syllable(s).neume(j - 1);
        if (before->typeIndex >= 1 && before->noteCount() > 0)
            previous = before->notes.back();
    } else {
        if (s < 2 || chant.syllable(s - 1).neumeCount() == 0)
            return false;
        before = &chant.syllable(s - 1).neumes.back();
        if (before->noteCount() > 0)
            previous = before->notes.back();
    }
    previousType = catalogue.neumeName(before->typeIndex);
    previousSymbol = relPosSymbol(previous.relPos);
    return true;
}

// A new neume j of syllable s, just made from its type's template: its first note
// follows the neume before it, as the type's group says.
void adjustFirstNote(const EditContext& ctx, const Chant& chant, int s, int j, Neume& neume) {
    if ((s <= 1 && j <= 1) || neume.noteCount() == 0)
        return;
    QString previousType;
    QString previousSymbol;
    if (!previousNeumeOf(chant, s, j, ctx.catalogue, previousType, previousSymbol))
        return;
    if (const std::optional<RelPos> relPos = firstNoteAdjustment(
            ctx.catalogue.neumeName(neume.typeIndex), previousType, previousSymbol))
        neume.note(1).relPos = *relPos;
}

}  // namespace

std::optional<RelPos> firstNoteAdjustment(const QString& typeName,
                                          const QString& previousTypeName,
                                          const QString& previousSymbol) {
    if (isRisingType(typeName)) {
        if (previousSymbol.startsWith(QLatin1Char('-')) || previousSymbol == QLatin1String(".5-") ||
            isLowType(previousTypeName))
            return RelPos::Up;
        return std::nullopt;
    }
    if (isFallingType(typeName)) {
        if (previousSymbol.startsWith(QLatin1Char('+')) || previousSymbol == QLatin1String(".5+") ||
            previousTypeName == QLatin1String("virga"))
            return RelPos::Down;
    }
    return std::nullopt;
}

CommandResult chooseNeumeType(EditContext& ctx, int k, const QString& typeName) {
    Chant* chant = ctx.store.current();
    Syllable* syllable = selectedSyllable(ctx);
    if (!chant || !syllable || !validColumn(k, ColumnState::neumeSlots))
        return unchanged();
    // Nothing chosen (or a name the catalogue lacks): nothing changes, not even in the
    // Add column.
    const qint16 t = typeName.isEmpty() ? qint16(0) : ctx.catalogue.findType(typeName);
    if (t == 0)
        return unchanged();
    ColumnState& cs = ctx.columns;
    const int s = cs.selectedSyllable();
    const qint16 oldSlot = cs.neumeSlot;
    cs.neumeSlot = static_cast<qint16>(k);

    int j = cs.neumeAt[k];
    bool appended = false;
    if (j > syllable->neumeCount()) {
        // The Add column: a blank neume is appended first and becomes the selected one.
        if (!addNeumeDeferred(ctx).changed) {
            cs.neumeSlot = oldSlot;  // nothing was added: the selection stays
            return unchanged();
        }
        appended = true;
        j = syllable->neumeCount();
    }

    Neume& neume = syllable->neume(j);
    if (neume.typeIndex == t)
        return unchanged();  // nothing to change: no refresh

    if (neume.typeIndex != 0) {
        const Answer answer = ctx.prompter.message(
            NeumeEntryTexts::tr("Did you mean to replace neume number %1").arg(j), Buttons::YesNo);
        if (answer != Answer::Yes)
            return shown(FocusTarget::Unchanged, 0, appended);
    }

    neume = ctx.catalogue.neumeTemplate(t);
    adjustFirstNote(ctx, *chant, s, j, neume);
    return shown(FocusTarget::Unchanged, 0, true);
}

CommandResult paletteClick(EditContext& ctx, int type, GlyphVariant variant) {
    Chant* chant = ctx.store.current();
    Syllable* syllable = selectedSyllable(ctx);
    if (!chant || !syllable || !addNeumeDeferred(ctx).changed)
        return unchanged();
    Neume& neume = syllable->neumes.back();
    neume = ctx.catalogue.neumeTemplate(type);
    if (variant == GlyphVariant::Liquescent) {
        neume.liquescent = true;
    } else if (variant == GlyphVariant::Quilisma) {
        neume.quilisma = true;
    } else {
        // The glyph of detail code d is variant d.
        const int detail = variantNumber(variant);
        neume.details = TaggedValue::integer(static_cast<qint16>(detail));
        // The lengths the detail gives, as choosing it in Neume Details gives them.
        if (detail >= 1 && neume.detailKind == DetailKind::Code)
            ctx.catalogue.setDetailLengths(neume, detail, neume.noteCount());
    }
    adjustFirstNote(ctx, *chant, ctx.columns.selectedSyllable(), syllable->neumeCount(), neume);
    return shown(FocusTarget::Unchanged, 0, true);
}

}  // namespace chant
