// The NABC table: which NABC glyph stands for each neume type of a catalogue, for its
// liquescent and quilisma forms and its named details, and what the plain details c, t
// and ep add to a glyph. It is data, read from a file beside the catalogue ("neumes.dat"
// has "neumes.nabc"); docs/formats.md describes the format:
//
//   # a comment
//   plain c lsc3                 a plain detail (c, t, ep, long) and what it adds: a
//   plain ep -                   significant letter, appended, or a glyph modifier
//   type pes pe liquescent pe~ quilisma ql detail quadratus peS
//   type punctum pu plain ep none      a type's own glyph for a plain detail, or none
//
// Types are named as in the catalogue (in double quotes when a name has spaces), so one
// table serves a catalogue whatever the order of its types.
#pragma once

#include "syntax/read_error.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace chant {

struct NeumeCatalogue;

// The glyphs of one type, each in its canonical spelling (see nabc_descriptor.h).
struct NabcTypeGlyphs {
    QString typeName;
    QString plain;
    QString liquescent;  // "": the type has no liquescent glyph
    QString quilisma;    // "": no glyph with quilisma
    std::vector<std::pair<QString, QString>> details;  // named detail, glyph
    // The type's own glyph with plain detail 1..4 ("" when the type shows that detail in
    // no glyph); nothing where the table's "plain" line applies.
    std::array<std::optional<QString>, 5> plainDetails;
    int line = 0;  // where the table gives it

    // The glyph of named detail `name`, or "".
    QString detailGlyph(const QString& name) const;
};

// What a plain detail adds to a glyph.
struct NabcPlainDetail {
    enum class Kind { None, Letter, Modifier };
    Kind kind = Kind::None;
    QString text;  // "lsc3" for a letter, "-" for a modifier
};

// The type and form a glyph stands for.
struct NabcForm {
    enum class Variant { Plain, Liquescent, Quilisma, Detail, PlainDetail };
    QString typeName;
    Variant variant = Variant::Plain;
    QString detailName;  // for Variant::Detail
    int plainDetail = 0;  // for Variant::PlainDetail: 1..4
};

// What a rule sets beside the type: liquescent, quilisma, a plain detail (1..4).
struct NabcRuleForm {
    bool liquescent = false;
    bool quilisma = false;
    int plainDetail = 0;
};

// A type a rule names, with what it sets.
struct NabcRuleType {
    QString typeName;  // "" for none
    NabcRuleForm form;
    int line = 0;
};

// A type with subpunctis or prepunctis that becomes another type.
struct NabcPunctisRule {
    bool prepunctis = false;
    QString baseType;
    int count = 0;  // 0: any count
    QString typeName;
    int line = 0;
};

class NabcTable {
public:
    // The words of the plain details 1..4 in the table: "c", "t", "ep", "long".
    static const std::array<const char*, 4>& plainDetailWords();

    bool isEmpty() const { return types_.empty(); }
    const std::vector<NabcTypeGlyphs>& types() const { return types_; }
    // The glyphs of type `typeName`, or nullptr when the table has none.
    const NabcTypeGlyphs* glyphsOf(const QString& typeName) const;
    // What plain detail `code` (1 c, 2 t, 3 ep, 4 long) adds; Kind::None outside 1..4.
    NabcPlainDetail plainDetail(int code) const;
    // The plain detail (1..4) whose letter has the name `name` ("lsc"), or 0.
    int plainDetailOfLetter(const QString& name) const;
    // The plain detail (1..4) that adds modifier `m`, or 0.
    int plainDetailOfModifier(QChar m) const;
    // The forms that glyph key `key` stands for, most likely first: plain forms (in table
    // order), then named details, a type's own plain-detail glyphs, liquescent, quilisma
    // forms. Empty when none.
    const std::vector<NabcForm>& formsOf(const QString& key) const;

    // The rules for descriptors the table lacks (see the file comment).
    // The type a basic glyph without a type line is read as; nullptr when no rule says.
    const NabcRuleType* glyphRule(const QString& base) const;
    // What a modifier sets; nullptr when it is only kept.
    const NabcRuleForm* modifierRule(QChar modifier) const;
    // The neume one punctis of shape `shape` (null: punctum) is; nullptr when no rule says.
    const NabcRuleType* punctisRule(QChar shape) const;
    // The type that `baseType` with `count` subpunctis (or prepunctis) becomes, or "".
    QString punctisTypeRule(bool prepunctis, const QString& baseType, int count) const;

    // Every type name the table and its rules give, with its line.
    std::vector<std::pair<QString, int>> typeNames() const;

    // Adds a type; false when the table already has one of that name. The forms of the
    // glyphs are indexed again by indexForms(), which formsOf() needs.
    bool addType(NabcTypeGlyphs glyphs);
    void indexForms();
    void setPlainDetail(int code, NabcPlainDetail part);
    void addGlyphRule(const QString& base, NabcRuleType rule) { glyphRules_.insert(base, rule); }
    void addModifierRule(QChar modifier, NabcRuleForm form) { modifierRules_.insert(modifier, form); }
    void addPunctisRule(QChar shape, NabcRuleType rule) { punctisShapes_.insert(shape, rule); }
    void addPunctisTypeRule(NabcPunctisRule rule);

private:

    QHash<QString, NabcRuleType> glyphRules_;
    QHash<QChar, NabcRuleForm> modifierRules_;
    QHash<QChar, NabcRuleType> punctisShapes_;
    std::vector<NabcPunctisRule> punctisTypes_;
    // The first rule's type for each kind, base type and count ("s" or "p", the count, a
    // space and the base type; count 0 for any count).
    QHash<QString, QString> punctisTypeIndex_;

    std::vector<NabcTypeGlyphs> types_;
    std::array<NabcPlainDetail, 5> plain_{};
    QHash<QString, std::vector<NabcForm>> forms_;
    QHash<QString, size_t> byName_;
};

// Parses a table held in `data`. On failure `table` is unchanged and `error` gives the
// file, the line and what was expected.
bool parseNabcTable(const QByteArray& data, const QString& fileName, NabcTable& table,
                    ReadError* error);
bool readNabcTableFile(const QString& path, NabcTable& table, ReadError* error);

// The types whose liquescent glyph carries the augmentive liquescence ">" (vi>, to>): their
// liquescent form sings one note more than the type itself. A diminutive liquescence
// ("~") makes the last note liquescent and adds none.
QStringList typesWithLiquescentNote(const NabcTable& table);

// The table that goes with a catalogue file: the same name with ".nabc" instead of its
// extension, in the same folder ("/x/neumes.dat" -> "/x/neumes.nabc").
QString nabcTablePathFor(const QString& cataloguePath);

// The table's lines that name a type the catalogue lacks: "line N: ..." each.
QStringList nabcTypesMissingFrom(const NabcTable& table, const NeumeCatalogue& catalogue);

// The NABC table beside the catalogue at `cataloguePath`. When there is no such file,
// `table` is empty, `found` false and the result true; a table that cannot be read (also a
// broken or looping link, or a file with no type line) or is malformed gives false and
// `error` (file, line, what).
bool loadNabcTableFor(const QString& cataloguePath, NabcTable& table, bool* found,
                      ReadError* error);

}  // namespace chant
