/*
 * Reads an MEI document into chants through a pull parser. read() checks the root and hands off to
 * children(), which sends each element to header(), mdiv(), syllable(), neume() or the facsimile
 * reader, descending through containers and skipping layout. header() collects the file title,
 * work titles and properties, neume annotations keyed by xml:id, and whether our own export wrote
 * the file; mdivs and neumes read after it use these. One chant is open at a time in chant_ and is
 * moved into the result when closed. Neume types resolve by name, table form, label, strokes, then
 * contour, using indexes built once. Any failure empties the result and reports only the first
 * error.
 */
#include "interchange/mei_reader.h"

#include "catalogue/neume_catalogue.h"
#include "details/details_form.h"
#include "interchange/mei_facsimile.h"
#include "interchange/mei_table.h"
#include "interchange/mei_writer.h"
#include "interchange/xml_bounds.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"
#include "syntax/file_bytes.h"
#include "syntax/message_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace chant {

namespace {

// Gives tr() the context chant::MeiReader, so the messages built by the free helpers and the
// reader below share one translation context.
struct MeiTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::MeiReader)
};

// Elements that only hold others: read what is inside them.
bool isContainer(QStringView name) {
    // A match means the element's own children are read as if they stood in its parent. The
    // editorial wrappers among them (lem, corr, reg, supplied and the like) therefore have their
    // music kept.
    static const QStringView names[] = {u"music", u"body", u"score", u"section", u"staff",
                                        u"layer", u"ending", u"group", u"lem", u"corr",
                                        u"reg", u"supplied", u"unclear", u"add", u"expansion"};
    for (QStringView n : names) {
        if (name == n)
            return true;
    }
    return false;
}

// Elements of layout and staff definition a chant has no use for, passed over quietly.
bool isLayout(QStringView name) {
    // children() and syllable() skip these without a warning. Any other unknown element is skipped
    // with one.
    static const QStringView names[] = {u"scoreDef", u"staffDef", u"staffGrp", u"sb", u"pb",
                                        u"clef", u"custos", u"front", u"back",
                                        u"pgHead", u"pgFoot", u"keySig", u"accid"};
    for (QStringView n : names) {
        if (name == n)
            return true;
    }
    return false;
}

// One header <annot> that points at a neume. It is kept under each target's xml:id, and its line
// lets applyDetails warn where the annot stood.
struct Annotation {
    QString type;
    QString text;
    int line = 0;
};

// One <nc> as read.
struct ReadNote {
    // The model note, which is pushed into the neume once its children have been read.
    Note note;
    // Set only when @pname and @oct matched a pitch letter. nc() compares it with the previous
    // lettered note's step when @intm is absent.
    std::optional<int> step;  // its letter's step
    bool hasIntm = false;
    MeiNoteShape shape;       // the shape attributes and oriscus/strophicus/quilisma
    // Counts the <quilisma> children. finishNeume compares this count with the quilisma the table
    // form already draws on that note.
    int quilismas = 0;
    bool liquescent = false;
    NoteMark mark = NoteMark::None;  // c, t or episema
    // Counts every c, t and episema on the note, although only the first one is stored in mark. A
    // count above one draws a warning in applyDetails.
    int marks = 0;                   // how many of those
};

class MeiReader {
public:
    // The facsimile reader takes the MEI file's folder for image paths, and its warnings go into
    // the same list as the reader's own. The type indexes are built here, before any neume is
    // read.
    MeiReader(const QByteArray& data, const QString& fileName, const NeumeCatalogue& catalogue,
              const MeiTable& table, MeiImport& result)
        : xml_(data), fileName_(fileName), catalogue_(catalogue), table_(table), result_(result),
          facsimile_(QFileInfo(fileName).absolutePath(),
                     [this](int line, const QString& text) { warn(line, text); }) {
        indexTypes();
    }

    bool read(ReadError* error);

private:
    // QXmlStreamReader counts lines as a 64-bit number. Warnings and errors carry an int.
    int line() const { return static_cast<int>(xml_.lineNumber()); }
    // Every warning is added, so the count stays right. The list itself decides which texts are
    // kept, and keepsWarnings reads its size.
    void warn(int line, const QString& text) {
        result_.warnings.add({text, line});
    }
    bool keepsWarnings() const {
        // True while fewer than kKeptReaderMessages warnings have been kept. Past that point, new
        // warnings are only counted.
        return result_.warnings.kept().size() < static_cast<size_t>(kKeptReaderMessages);
    }
    // Counts a warning whose text is made only while it is kept.
    template <typename Make>
    void warnLazily(int line, Make make) {
        // Past the cap an empty text is added, so the warning still counts but make(), which may
        // format user text, never runs.
        if (keepsWarnings())
            warn(line, make());
        else
            warn(line, QString());
    }
    void leaveOut(QStringView element, int at) {
        // The element name goes through shownText before it enters the message.
        warnLazily(at, [&] {
            return MeiTexts::tr("element <%1> has no place in a chant: left out")
                .arg(shownText(element));
        });
    }
    bool fail(int line, const QString& what) {
        // Only the first error's line and text are kept, since later failures usually follow from
        // it. The false return lets callers write "return fail(...)".
        if (!failed_)
            error_ = {fileName_, line, what};
        failed_ = true;
        return false;
    }
    QString attr(QLatin1String name) const {
        // Looked up by qualified name, so "xml:id" has to be spelled with its prefix.
        return xml_.attributes().value(name).toString();
    }
    bool next();  // readNext with the depth bound; false at the end or on an error
    // Counts one more syllable, neume or note; false (after failing) past the file's budget.
    bool count(int at) {
        // items_ runs across the whole file, not per chant. The kMaxMeiItems + 1st syllable, neume
        // or note stops the read.
        if (++items_ <= kMaxMeiItems)
            return true;
        return fail(
            at,
            MeiTexts::tr("more than %1 syllables, neumes and notes in one file").arg(kMaxMeiItems));
    }

    // Counts one more work or annotation target of the header; false (after failing) past
    // the header's budget.
    bool countInHeader(int at) {
        // A budget separate from count(), so a long header cannot eat into the music's allowance.
        if (++headerItems_ <= kMaxMeiItems)
            return true;
        return fail(at, MeiTexts::tr("more than %1 works and annotated neumes in the header")
                            .arg(kMaxMeiItems));
    }
    // Looks up, once for the whole file, the types the catalogue and the table name, so
    // that a neume costs the same however large they are.
    void indexTypes();
    // Gives 0, meaning no type, for a name that is not in the catalogue.
    qint16 typeNamed(const QString& name) const { return typeByName_.value(name); }

    bool header();
    bool children(QStringView parent);
    bool mdiv();
    bool syllable();
    bool neume(Syllable* into);
    bool nc(Neume& neume, std::vector<ReadNote>& notes);
    bool neumeModifier(ReadNote* note, std::vector<NoteMark>& neumeMarks);
    // skipCurrentElement consumes the element's end tag without passing through next(), so every
    // caller lowers depth_ by hand right after.
    void skip() { skipped_ = true; xml_.skipCurrentElement(); }

    Chant& openChant();
    void closeChant();
    Syllable* openSyllable(int at);
    void finishNeume(Neume& neume, std::vector<ReadNote>& notes, const QString& id,
                     const QString& type, const QString& label, std::vector<NoteMark>& neumeMarks,
                     int at);
    qint16 typeOf(const QString& type, const QString& label, const std::vector<ReadNote>& notes,
                  int at);
    qint16 typeFromShapes(const std::vector<ReadNote>& notes) const;
    void applyDetails(Neume& neume, const std::vector<ReadNote>& notes,
                      const std::vector<NoteMark>& neumeMarks, const std::vector<Annotation>* annots,
                      int at);
    RelPos relPosOf(const QString& intm, bool leap, int at);

    QXmlStreamReader xml_;
    QString fileName_;
    const NeumeCatalogue& catalogue_;
    const MeiTable& table_;
    MeiImport& result_;
    ReadError error_;
    bool failed_ = false;
    bool skipped_ = false;
    // Bounded by kMaxMeiItems through count().
    qint64 items_ = 0;  // syllables, neumes and notes read
    qint64 headerItems_ = 0;  // works and annotation targets read
    // The number of start elements currently open, kept by next() and corrected by hand wherever
    // an element is read or skipped in one call.
    int depth_ = 0;

    QString fileTitle_;
    // Filled from the first <title> of each <work>. mdiv() looks a chant's @decls up here.
    QHash<QString, QString> works_;  // xml:id -> title
    // The properties the header gives a work (by its xml:id), gathered wherever they stand
    // and put together in one order when the work's chant is read.
    struct WorkProperties {
        // Indexed by PropertyField; the first value given for a field is kept.
        std::array<QString, kPropertyFieldCount> fields;
        std::vector<PropertyEntry> pairs;
        // Sets the fields in propertyFields() order first, then appends the further pairs in the
        // order they were read, whatever order the header gave them in.
        ChantProperties assembled() const {
            ChantProperties p;
            for (const PropertyFieldInfo& info : propertyFields())
                p.set(info.field, fields[static_cast<size_t>(info.field)]);
            for (const PropertyEntry& e : pairs)
                p.addPair(e.key, e.value);
            return p;
        }
    };
    // Keyed by work xml:id without the '#'. This covers values found in <work> and in a <source>
    // whose @corresp names the work.
    QHash<QString, WorkProperties> workProperties_;
    // Keeps `value` as field `field` (or, with `pairKey`, a further pair) of work `work`.
    bool keepProperty(const QString& work, std::optional<PropertyField> field,
                      const QString& pairKey, const QString& value, int at);
    // At most 8 annotations for each neume id, in header order. applyDetails lets a later
    // annotation of the same kind override an earlier one.
    QHash<QString, std::vector<Annotation>> annotations_;  // neume xml:id -> annotations
    std::optional<Chant> chant_;
    bool chantNamed_ = false;
    // Set by an <application> with our xml:id in the header. When true, the first syllable gets no
    // implicit verse and phrase start, and an untyped, unlabelled neume stays typeless without a
    // warning.
    bool ours_ = false;  // written by our export: a neume without type or label has none  // its full name came from a work
    // Set by a divLine or barLine and used up by the next syllable that opens: finalis and maxima
    // mark a verse, anything else a phrase.
    enum class Bar { None, Phrase, Verse } pendingBar_ = Bar::None;
    // The step of the last note with a letter in the open chant. It is reset only when a chant
    // opens, so it links notes across neumes and syllables.
    std::optional<int> previousStep_;

    // Built so that the lowest index wins when two types share a name.
    QHash<QString, qint16> typeByName_;    // the catalogue's type names; the first of a name
    QHash<QString, qint16> typeByFolded_;  // the same, case folded
    // Keyed by a string of shapeCharacter letters. Only the first table line with a given key is
    // stored.
    QHash<QString, qint16> typeByShapes_;  // a table line's strokes (shapeCharacter) -> its type
    QHash<QString, qint16> typeByContour_;  // directions of a contour line -> its type
    MeiFacsimile facsimile_;
};

// The strokes that tell neumes apart (see typeFromShapes), one character for each note.
QChar shapeCharacter(const MeiNoteShape& shape, bool quilisma) {
    // Tilts n, ne and nw count as a stroke drawn upwards.
    const bool virga = shape.tilt == u"n" || shape.tilt == u"ne" || shape.tilt == u"nw";
    // Each stroke adds its own bit to 'A', so the sixteen possible notes map to 'A' through 'P'.
    // For example, a virga with a quilisma gives 'A' + 1 + 8 = 'J'.
    return QChar(u'A' + (virga ? 1 : 0) + (shape.oriscus ? 2 : 0) + (shape.strophicus ? 4 : 0) +
                 (quilisma ? 8 : 0));
}

void MeiReader::indexTypes() {
    // Counting down means each lower index overwrites a higher one with the same name. If types 7
    // and 3 are both "Pes", 7 is inserted first and 3 then replaces it.
    for (int t = catalogue_.neumeTypeCount; t >= 1; --t) {
        typeByName_.insert(catalogue_.neumeName(t), static_cast<qint16>(t));
        typeByFolded_.insert(catalogue_.neumeName(t).toCaseFolded(), static_cast<qint16>(t));
    }
    for (const MeiTypeForm& form : table_.types()) {
        // An empty key would match a neume with no notes.
        if (form.notes.empty())
            continue;
        QString key;
        key.reserve(static_cast<qsizetype>(form.notes.size()));
        for (const MeiNoteShape& shape : form.notes)
            key += shapeCharacter(shape, shape.quilisma);
        // When table lines repeat a stroke pattern, the earliest line whose type the catalogue
        // knows is the one stored.
        if (!typeByShapes_.contains(key)) {
            // A line naming a type the catalogue lacks is passed over, so a later line with the
            // same strokes can still take the key.
            if (const qint16 t = typeNamed(form.typeName))
                typeByShapes_.insert(key, t);
        }
    }
    for (const MeiContour& contour : table_.contours()) {
        // The same first-wins rule as for strokes, applied to direction strings such as "ud".
        if (!typeByContour_.contains(contour.directions)) {
            if (const qint16 t = typeNamed(contour.typeName))
                typeByContour_.insert(contour.directions, t);
        }
    }
}

bool MeiReader::next() {
    // Without this, readNext at the end would return Invalid and set a premature-end error.
    if (xml_.atEnd())
        return false;
    const QXmlStreamReader::TokenType token = xml_.readNext();
    if (token == QXmlStreamReader::StartElement) {
        // The bound is checked as each element opens, so a deep chain fails at its first element
        // past kMaxMeiDepth.
        if (++depth_ > kMaxMeiDepth)
            return fail(line(),
                        MeiTexts::tr("elements nested more than %1 deep").arg(kMaxMeiDepth));
    } else if (token == QXmlStreamReader::EndElement) {
        --depth_;
    } else if (token == QXmlStreamReader::Invalid) {
        // An XML error or a premature end stops every loop that calls next(). The callers then
        // check hasError.
        return false;
    }
    return true;
}

// Reads the children of the current element up to its end, handing each start element to
// the reader of its kind.
bool MeiReader::children(QStringView parent) {
    Q_UNUSED(parent);
    // The parent's own start was already counted, so its end tag is the first end to bring depth_
    // below level. With the parent at depth 3, its children open at 4, and the parent's end tag
    // drops depth_ to 2 and ends the loop.
    const int level = depth_;
    while (next()) {
        if (xml_.isEndElement() && depth_ < level)
            return true;
        if (!xml_.isStartElement())
            continue;
        const QStringView name = xml_.name();
        const int at = line();
        bool ok = true;
        if (name == u"meiHead") {
            ok = header();
        } else if (name == u"mdiv") {
            ok = mdiv();
        } else if (name == u"syllable") {
            ok = syllable();
        } else if (name == u"neume") {
            // A neume outside a syllable: a syllable without text of its own.
            ok = neume(nullptr);
        } else if (name == u"divLine" || name == u"barLine") {
            const QString form = attr(QLatin1String("form"));
            // The bar applies to the next syllable opened, not to the one before it.
            pendingBar_ = (form == u"finalis" || form == u"maxima") ? Bar::Verse : Bar::Phrase;
            skip();
            --depth_;
        } else if (name == u"facsimile") {
            // The facsimile reader reads through this reader's next(), so depth_ and the depth
            // bound stay right while it works.
            ok = facsimile_.read(
                xml_, [this] { return next(); }, [this] { return depth_; });
        } else if (isContainer(name)) {
            // Recursion returns at the container's own end tag, and reading then goes on with its
            // siblings.
            ok = children(name);
        } else if (isLayout(name)) {
            skip();
            --depth_;
        } else {
            leaveOut(name, at);
            skip();
            --depth_;
        }
        // Some branches only set failed_ (for example through count()) and leave ok true, so both
        // have to be checked.
        if (!ok || failed_)
            return false;
    }
    // Reached when next() stops. At the document end that is success, unless an error stopped it.
    return !failed_ && !xml_.hasError();
}

bool MeiReader::keepProperty(const QString& work, std::optional<PropertyField> field,
                             const QString& pairKey, const QString& value, int at) {
    // Work references may be written as "#id" or as a bare id. Both end up under the bare id.
    const QString id = work.startsWith(QLatin1Char('#')) ? work.mid(1) : work;
    // An empty reference or value is ignored without a warning, and the header read goes on.
    if (id.isEmpty() || value.isEmpty())
        return true;
    // Counted before the length check, so overlong values still use up the header budget.
    if (!countInHeader(at))
        return false;
    // A key that is too long uses the value limit's message, and the whole property is dropped.
    if (value.size() > kMaxPropertyValueChars || pairKey.size() > kMaxPropertyKeyChars) {
        warnLazily(at, [] {
            return MeiTexts::tr("a property longer than %1 characters: left out")
                .arg(kMaxPropertyValueChars);
        });
        return true;
    }
    WorkProperties& p = workProperties_[id];
    if (field) {
        QString& kept = p.fields[static_cast<size_t>(*field)];
        // The first value given for a field wins, so a later <annot> or <identifier> cannot
        // replace a transcriber or siglum already read.
        if (kept.isEmpty())
            kept = value;
        else
            warnLazily(at, [key = QLatin1String(propertyFieldInfo(*field).key)] {
                return MeiTexts::tr("the %1 of a work is given twice: the second is left out")
                    .arg(key);
            });
    } else if (p.pairs.size() < static_cast<size_t>(kMaxPropertyEntries)) {
        // The third member is always true for pairs read here.
        p.pairs.push_back(PropertyEntry{pairKey, value, true});
    } else {
        warnLazily(at, [] {
            return MeiTexts::tr("a work has more than %1 properties: the rest are left out")
                .arg(kMaxPropertyEntries);
        });
    }
    return true;
}

bool MeiReader::header() {
    // Same depth scheme as children(): the <meiHead> end tag is the first end that takes depth_
    // below level.
    const int level = depth_;
    bool inTitleStmt = false;
    QString workId;
    QString sourceOf;  // the work the <source> being read describes
    while (next()) {
        // Context ends only at the end tag of its own element. A nested element with the same name
        // would end it early.
        if (xml_.isEndElement()) {
            if (depth_ < level)
                return true;
            if (xml_.name() == u"titleStmt")
                inTitleStmt = false;
            else if (xml_.name() == u"work")
                workId.clear();
            else if (xml_.name() == u"source")
                sourceOf.clear();
            continue;
        }
        if (!xml_.isStartElement())
            continue;
        const QStringView name = xml_.name();
        if (name == u"titleStmt") {
            inTitleStmt = true;
        } else if (name == u"work") {
            workId = attr(QLatin1String("xml:id"));
            // With namespace processing on, the qualified-name lookup may miss the attribute. The
            // XML namespace lookup catches it.
            if (workId.isEmpty())
                workId = xml_.attributes().value(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("id")).toString();
        } else if (name == u"title") {
            // readElementText consumes the end tag, so depth_ is lowered by hand. Its children are
            // not depth-checked by next().
            const QString text = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            --depth_;
            // Only a titleStmt title seen before any work title becomes the file title. closeChant
            // uses it for chants that no work names.
            if (inTitleStmt && fileTitle_.isEmpty() && works_.isEmpty())
                fileTitle_ = text;
            // A work keeps its first <title>. Later titles inside it are ignored.
            if (!workId.isEmpty() && !works_.contains(workId)) {
                if (!countInHeader(line()))
                    return false;
                works_.insert(workId, text);
            }
        } else if (name == u"persName" && inTitleStmt &&
                   attr(QLatin1String("role")) == u"transcriber") {
            // Only the first id in @corresp is used. With no @corresp, keepProperty drops the name
            // silently.
            const QString work = attr(QLatin1String("corresp")).split(QLatin1Char(' ')).value(0);
            const int at = line();
            const QString who = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            --depth_;
            if (!keepProperty(work, PropertyField::Transcriber, QString(), who, at))
                return false;
        } else if (name == u"source") {
            // Cleared at </source>. Until then, identifiers and scopes are credited to this work,
            // even inside a <work>.
            sourceOf = attr(QLatin1String("corresp")).split(QLatin1Char(' ')).value(0);
        } else if ((name == u"identifier" || name == u"biblScope" || name == u"term") &&
                   (!sourceOf.isEmpty() || !workId.isEmpty())) {
            // A <biblScope> carries its kind in @unit. The other two carry it in @type.
            const QString type = attr(QLatin1String(name == u"biblScope" ? "unit" : "type"));
            const int at = line();
            std::optional<PropertyField> field;
            // Inside a source, only a siglum identifier or a folio scope counts. Outside one (that
            // is, in a work), only a cantus identifier or a genre or mode term counts.
            if (!sourceOf.isEmpty() && name == u"identifier" && type == u"siglum")
                field = PropertyField::Siglum;
            else if (!sourceOf.isEmpty() && name == u"biblScope" && type == u"folio")
                field = PropertyField::Folio;
            else if (sourceOf.isEmpty() && name == u"identifier" && type == u"cantus")
                field = PropertyField::CantusId;
            else if (sourceOf.isEmpty() && name == u"term" && type == u"genre")
                field = PropertyField::Genre;
            else if (sourceOf.isEmpty() && name == u"term" && type == u"mode")
                field = PropertyField::Mode;
            // An element that is not recognised is not skipped. Its children are read in this
            // loop, and its end tag passes through next().
            if (field) {
                const QString value = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth_;
                if (!keepProperty(sourceOf.isEmpty() ? workId : sourceOf, field, QString(),
                                  value, at))
                    return false;
            }
        } else if (name == u"annot" && !workId.isEmpty()) {
            // A property of the work: a field by its key, or a further pair.
            const int at = line();
            const QString type = attr(QLatin1String("type"));
            const QString key = attr(QLatin1String("label"));
            const QString value = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            --depth_;
            // With @type "property", an @label naming a known field fills that field. Any other
            // labelled annot becomes a further pair, and an unlabelled one is dropped.
            const PropertyFieldInfo* info =
                type == u"property" ? propertyFieldOfKey(key) : nullptr;
            if (info) {
                if (!keepProperty(workId, info->field, QString(), value, at))
                    return false;
            } else if (!key.isEmpty()) {
                if (!keepProperty(workId, std::nullopt, key, value, at))
                    return false;
            }
        } else if (name == u"application") {
            const QString id = xml_.attributes().value(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("id")).toString();
            // Compared by the XML-namespace xml:id only.
            if (id == QLatin1String(kMeiApplicationId))
                ours_ = true;
        } else if (name == u"annot") {
            const int at = line();
            const QString type = attr(QLatin1String("type"));
            const QStringList targets = attr(QLatin1String("plist")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString text = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            --depth_;
            // An empty @plist, or one with more than kMaxCount targets, drops the whole annot.
            if (targets.isEmpty() || targets.size() > kMaxCount) {
                warnLazily(at, [] {
                    return MeiTexts::tr("an <annot> that points at no neume: left out");
                });
                continue;
            }
            for (const QString& target : targets) {
                // Each target counts against the header budget, so one annot with many targets is
                // not cheap.
                if (!countInHeader(at))
                    return false;
                const QString id = target.startsWith(QLatin1Char('#')) ? target.mid(1) : target;
                std::vector<Annotation>& list = annotations_[id];
                // When a neume already has 8 annotations, this one is dropped for that target
                // alone. Its other targets still get it.
                if (list.size() < 8)
                    list.push_back({type, text, at});
                else
                    warnLazily(at, [] {
                        return MeiTexts::tr("more than 8 <annot> for one neume: left out");
                    });
            }
        }
        if (xml_.hasError())
            return false;
    }
    return !xml_.hasError();
}

Chant& MeiReader::openChant() {
    // Per-chant state is reset only when a new chant is created. Reopening a chant that already
    // exists leaves the pending bar and the previous step alone.
    if (!chant_) {
        chant_.emplace();
        chantNamed_ = false;
        previousStep_.reset();
        pendingBar_ = Bar::None;
    }
    return *chant_;
}

void MeiReader::closeChant() {
    if (!chant_)
        return;
    // A chant that no work named, and that has no name of its own, takes the file title.
    if (!chantNamed_ && chant_->fullName.isEmpty())
        chant_->fullName = fileTitle_;
    // Chants are numbered by their place in result_.chants. The open chant's index is therefore
    // the size before this push, which is the number syllable() and neume() hand to the facsimile
    // reader.
    result_.chants.push_back(std::move(*chant_));
    chant_.reset();
}

bool MeiReader::mdiv() {
    const int at = line();
    // An mdiv that holds other mdivs is no chant itself: a chant opened for it and still
    // empty gives way to the inner one.
    if (chant_ && chant_->syllables.empty())
        chant_.reset();
    else
        closeChant();
    // Checked before the new chant opens, so at most kMaxCount chants come from <mdiv>.
    if (result_.chants.size() >= static_cast<size_t>(kMaxCount))
        return fail(at, MeiTexts::tr("more than %1 chants (<mdiv>)").arg(kMaxCount));
    Chant& chant = openChant();
    // An @label that is present wins even when it is empty. @n is used only when @label is absent.
    chant.shortName = xml_.attributes().hasAttribute(QLatin1String("label"))
                          ? attr(QLatin1String("label"))
                          : attr(QLatin1String("n"));
    const QString decls = attr(QLatin1String("decls"));
    // The first reference that names a known work gives the full name and the properties.
    // References that name nothing are ignored.
    for (const QString& ref : decls.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto work = works_.constFind(ref.startsWith(QLatin1Char('#')) ? ref.mid(1) : ref);
        if (work != works_.constEnd()) {
            chant.fullName = *work;
            chantNamed_ = true;
            if (const auto p = workProperties_.constFind(work.key()); p != workProperties_.constEnd())
                chant.properties = p->assembled();
            break;
        }
    }
    const bool ok = children(u"mdiv");
    // An inner mdiv may already have closed the chant, in which case nothing is left open here.
    if (ok && chant_)
        closeChant();
    return ok;
}

Syllable* MeiReader::openSyllable(int at) {
    Chant& chant = openChant();
    // Checked before count(), so a chant that is too long fails with its own message rather than
    // the file's budget.
    if (chant.syllables.size() >= static_cast<size_t>(kMaxCount)) {
        fail(at, MeiTexts::tr("more than %1 syllables in a chant").arg(kMaxCount));
        return nullptr;
    }
    if (!count(at))
        return nullptr;
    Syllable s = blankSyllable();
    // A pending bar before a foreign file's first syllable is cleared below without effect.
    if (chant.syllables.empty() && !ours_) {
        // Another program's first syllable begins a verse and a phrase, unless its @type
        // says otherwise (ours says so where it does).
        s.verse = s.phrase = true;
    } else if (pendingBar_ != Bar::None) {
        // A bar read before this syllable marks it as beginning a phrase, and also a verse when
        // the bar was finalis or maxima.
        s.verse = pendingBar_ == Bar::Verse;
        s.phrase = true;
    }
    pendingBar_ = Bar::None;
    chant.syllables.push_back(std::move(s));
    // The pointer stays valid only until the chant's syllable vector grows again.
    return &chant.syllables.back();
}

bool MeiReader::syllable() {
    const int at = line();
    const QString type = attr(QLatin1String("type"));
    // A present @type, even an empty one, replaces the implicit verse and phrase flags. For
    // example, type="phrase" gives verse false and phrase true.
    const bool typed = xml_.attributes().hasAttribute(QLatin1String("type"));
    // Opening the syllable uses the pending bar and also enforces the syllable limits.
    if (!openSyllable(at))
        return false;
    // The syllable is reached by index from here on, and its 1-based number is index + 1.
    const size_t index = chant_->syllables.size() - 1;
    if (xml_.attributes().hasAttribute(QLatin1String("facs")))
        facsimile_.link(result_.chants.size(), static_cast<int>(index + 1), 0,
                        attr(QLatin1String("facs")), at);
    if (typed) {
        Syllable& s = chant_->syllables[index];
        s.verse = s.phrase = false;
        for (const QString& token : type.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token == u"verse")
                s.verse = true;
            else if (token == u"phrase")
                s.phrase = true;
        }
    }
    bool hadSyl = false;
    // The same end-of-element test as children(): the syllable's end tag is the first end to take
    // depth_ below level.
    const int level = depth_;
    while (next()) {
        if (xml_.isEndElement() && depth_ < level)
            return true;
        if (!xml_.isStartElement())
            continue;
        const QStringView name = xml_.name();
        const int here = line();
        if (name == u"syl") {
            // Editors that tie the text to its place give <syl> the zone.
            if (xml_.attributes().hasAttribute(QLatin1String("facs")))
                facsimile_.link(result_.chants.size(), static_cast<int>(index + 1), 0,
                                attr(QLatin1String("facs")), here);
            const QString text = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            --depth_;
            Syllable& s = chant_->syllables[index];
            if (hadSyl)
                warnLazily(here, [] {
                    return MeiTexts::tr(
                        "a second <syl> in one syllable: its text is joined to the first");
                });
            // Text from a second <syl> is appended with no separator.
            s.text += text;
            hadSyl = true;
        } else if (name == u"neume") {
            // Neumes inside the syllable are appended to this syllable, so neume() opens no
            // syllable of its own.
            if (!neume(&chant_->syllables[index]))
                return false;
        } else if (name == u"divLine") {
            const QString form = attr(QLatin1String("form"));
            // A divLine inside a syllable applies to the next syllable, just as it does between
            // syllables.
            pendingBar_ = (form == u"finalis" || form == u"maxima") ? Bar::Verse : Bar::Phrase;
            skip();
            --depth_;
        } else if (isLayout(name)) {
            skip();
            --depth_;
        } else {
            leaveOut(name, here);
            skip();
            --depth_;
        }
        if (failed_ || xml_.hasError())
            return false;
    }
    return !failed_ && !xml_.hasError();
}

RelPos MeiReader::relPosOf(const QString& intm, bool leap, int at) {
    // The letter values (u, d, s, su, sd and n) come first. u and d become leaps when the note's
    // @type says leap.
    if (intm == u"n")
        return RelPos::Unknown;
    if (intm == u"u")
        return leap ? RelPos::LeapUp : RelPos::Up;
    if (intm == u"d")
        return leap ? RelPos::LeapDown : RelPos::Down;
    if (intm == u"s")
        return RelPos::Same;
    if (intm == u"su")
        return RelPos::SameOrUp;
    if (intm == u"sd")
        return RelPos::SameOrDown;
    // Steps: "+2", "-2S", "+1hs", "M3"...: the sign and the number say enough.
    QStringView rest(intm);
    // A missing sign counts as upward, so "M3" reads like "+M3".
    int sign = 1;
    if (rest.startsWith(u'+')) {
        rest = rest.mid(1);
    } else if (rest.startsWith(u'-')) {
        sign = -1;
        rest = rest.mid(1);
    }
    // A leading quality letter (A, d, M, m or P) is dropped. Only the number and its unit decide
    // the result.
    if (!rest.isEmpty() && QStringView(u"AdMmP").contains(rest.front()))
        rest = rest.mid(1);
    qsizetype digits = 0;
    // At most four digits are read, which keeps toInt in range. A longer number leaves a digit in
    // the unit: "12345" gives unit "5", which falls through to the warning.
    while (digits < rest.size() && digits < 4 && rest.at(digits).isDigit())
        ++digits;
    const QStringView unit = rest.mid(digits);
    // Only a bare number, "S" or "hs" is accepted. Any other unit falls through to the warning
    // below.
    if (digits > 0 && (unit.isEmpty() || unit == u"S" || unit == u"hs")) {
        const int n = rest.left(digits).toInt();
        // Half steps: 0 is the same note, 1 is a half step, 2 is a whole step, and anything larger
        // is a leap. For example, "-3hs" gives LeapDown.
        if (unit == u"hs") {
            if (n == 0)
                return RelPos::Same;
            if (n == 1)
                return sign > 0 ? RelPos::HalfUp : RelPos::HalfDown;
            if (n == 2)
                return sign > 0 ? RelPos::Up : RelPos::Down;
            return sign > 0 ? RelPos::LeapUp : RelPos::LeapDown;
        }
        // Diatonic steps ("2S" a second below the note?) and interval numbers (2 = a second):
        // "S" counts steps, a bare number counts like an interval name.
        const int steps = unit == u"S" ? n : n - 1;
        // Both "S0" and the unison interval "1" read as the same note.
        if (steps <= 0)
            return RelPos::Same;
        if (steps == 1)
            return sign > 0 ? RelPos::Up : RelPos::Down;
        return sign > 0 ? RelPos::LeapUp : RelPos::LeapDown;
    }
    warnLazily(at, [&] {
        return MeiTexts::tr("<nc> interval @intm=\"%1\" is not one MEI has: read as \"?\"")
            .arg(shownText(intm));
    });
    return RelPos::Unknown;
}

bool MeiReader::neumeModifier(ReadNote* note, std::vector<NoteMark>& neumeMarks) {
    const QStringView name = xml_.name();
    const int at = line();
    // On a note, only the first mark is stored but every mark is counted. On a neume, every mark
    // is kept in order, and applyDetails uses the first.
    auto mark = [&](NoteMark m) {
        if (note) {
            if (note->mark == NoteMark::None)
                note->mark = m;
            ++note->marks;
        } else {
            neumeMarks.push_back(m);
        }
    };
    // The letter is read as the element's text rather than skipped, and its end tag is consumed
    // with it, hence the depth correction.
    if (name == u"signifLet") {
        const QString letter = xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        --depth_;
        if (letter == u"c")
            mark(NoteMark::C);
        else if (letter == u"t")
            mark(NoteMark::T);
        else
            warnLazily(at, [&] {
                return MeiTexts::tr(
                           "significant letter \"%1\" (<signifLet>) has no place in a "
                           "chant: left out")
                    .arg(shownText(letter));
            });
        return true;
    }
    if (name == u"episema") {
        mark(NoteMark::Epi);
    } else if (note && name == u"liquescent") {
        note->liquescent = true;
    } else if (note && name == u"quilisma") {
        ++note->quilismas;
    } else if (note && name == u"oriscus") {
        note->shape.oriscus = true;
    } else if (note && name == u"strophicus") {
        note->shape.strophicus = true;
    } else {
        leaveOut(name, at);
    }
    // Every element except signifLet is skipped whole, so nested content under a modifier is never
    // read.
    skip();
    --depth_;
    return true;
}

bool MeiReader::nc(Neume& neume, std::vector<ReadNote>& notes) {
    const int at = line();
    // Checked before count(), so the per-neume limit reports first.
    if (notes.size() >= static_cast<size_t>(kMaxCount))
        return fail(at, MeiTexts::tr("more than %1 notes in a neume").arg(kMaxCount));
    if (!count(at))
        return false;
    ReadNote r;
    const QXmlStreamAttributes a = xml_.attributes();
    // Both attributes must match one entry of pitchLetters(). A pname of more than one character
    // never matches.
    const QString pname = a.value(QLatin1String("pname")).toString();
    const QString oct = a.value(QLatin1String("oct")).toString();
    if (!pname.isEmpty() || !oct.isEmpty()) {
        bool found = false;
        for (const PitchLetter& letter : pitchLetters()) {
            if (pname.size() == 1 && pname.at(0) == QLatin1Char(letter.pitchName) &&
                oct == QString::number(letter.octave)) {
                r.note.mark = static_cast<qint16>(letter.letter);
                r.step = letter.step;
                found = true;
                break;
            }
        }
        // A note with @pname or @oct but no matching letter keeps mark 0 and has no step.
        if (!found)
            warnLazily(at, [&] {
                return MeiTexts::tr(
                           "<nc> pitch %1%2 lies outside the letters a..p: the note has "
                           "no letter")
                    .arg(shownText(pname), shownText(oct));
            });
    } else if (a.hasAttribute(QLatin1String("loc"))) {
        warnLazily(at,
                   [] { return MeiTexts::tr("<nc> placed only by @loc: the note has no letter"); });
    }
    const QString label = a.value(QLatin1String("label")).toString();
    // A one-character @label can supply the letter only when no pitch letter was found.
    if (r.note.mark == 0 && label.size() == 1)
        r.note.mark = static_cast<qint16>(label.at(0).unicode());
    bool leap = false;
    for (const QString& token : a.value(QLatin1String("type")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == u"leap")
            leap = true;
        else if (token == u"long")
            r.note.length = NoteLength::Long;
        else if (token == u"short")
            r.note.length = NoteLength::Short;
    }
    if (a.hasAttribute(QLatin1String("intm"))) {
        r.hasIntm = true;
        r.note.relPos = relPosOf(a.value(QLatin1String("intm")).toString(), leap, at);
    } else if (r.step && previousStep_) {
        const int move = *r.step - *previousStep_;
        r.note.relPos = move == 0  ? RelPos::Same
                        : move > 0 ? (move > 1 ? RelPos::LeapUp : RelPos::Up)
                                   : (move < -1 ? RelPos::LeapDown : RelPos::Down);
    } else {
        r.note.relPos = RelPos::Unknown;
    }
    // A note without a letter leaves previousStep_ alone, so the next lettered note is compared
    // with the last lettered one before it.
    if (r.step)
        previousStep_ = r.step;
    r.shape.tilt = a.value(QLatin1String("tilt")).toString();
    r.shape.con = a.value(QLatin1String("con")).toString();
    r.shape.curve = a.value(QLatin1String("curve")).toString();
    r.shape.sShape = a.value(QLatin1String("s-shape")).toString();

    // This stays empty, because with a non-null note the modifier marks go onto the note.
    std::vector<NoteMark> unused;
    const int level = depth_;
    while (next()) {
        if (xml_.isEndElement() && depth_ < level)
            break;
        // Only start elements are passed on. neumeModifier skips or reads each one to its end, so
        // text and end tags are all that reach this loop.
        if (xml_.isStartElement() && !neumeModifier(&r, unused))
            return false;
        if (failed_)
            return false;
    }
    if (failed_ || xml_.hasError())
        return false;
    // Pushed to both vectors at the same index, so notes[i] always describes neume.notes[i].
    neume.notes.push_back(r.note);
    notes.push_back(std::move(r));
    return true;
}

bool MeiReader::neume(Syllable* into) {
    const int at = line();
    // A neume outside any syllable gets a new, textless syllable. That syllable is subject to the
    // same limits and pending bar.
    if (!into) {
        into = openSyllable(at);
        if (!into)
            return false;
    }
    if (into->neumes.size() >= static_cast<size_t>(kMaxCount))
        return fail(at, MeiTexts::tr("more than %1 neumes in a syllable").arg(kMaxCount));
    if (!count(at))
        return false;
    // The syllable number comes from the pointer's offset, and the neume number is the 1-based
    // place the neume will take when pushed.
    if (xml_.attributes().hasAttribute(QLatin1String("facs")))
        facsimile_.link(result_.chants.size(),
                        static_cast<int>(into - chant_->syllables.data()) + 1,
                        static_cast<int>(into->neumes.size()) + 1, attr(QLatin1String("facs")),
                        at);
    const QString type = attr(QLatin1String("type"));
    const QString label = attr(QLatin1String("label"));
    // The xml:id links this neume to the header annotations gathered in annotations_.
    QString id = xml_.attributes().value(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("id")).toString();
    Neume neume = blankNeume();
    std::vector<ReadNote> notes;
    std::vector<NoteMark> neumeMarks;
    const int level = depth_;
    while (next()) {
        if (xml_.isEndElement() && depth_ < level)
            break;
        if (!xml_.isStartElement())
            continue;
        const QStringView name = xml_.name();
        if (name == u"nc") {
            // Notes inside an <ncGrp> arrive here too, because the loop only stops at the neume's
            // own end tag.
            if (!nc(neume, notes))
                return false;
        } else if (name == u"ncGrp") {
            // The group's end tag passes through next(), which keeps depth_ right.
            continue;  // its notes are the neume's
        } else if (!neumeModifier(nullptr, neumeMarks)) {
            return false;
        }
        if (failed_)
            return false;
    }
    if (failed_ || xml_.hasError())
        return false;
    // The type, quilisma and liquescent flags, and the details are all settled here, after every
    // note has been read.
    finishNeume(neume, notes, id, type, label, neumeMarks, at);
    into->neumes.push_back(std::move(neume));
    return true;
}

qint16 MeiReader::typeFromShapes(const std::vector<ReadNote>& notes) const {
    // A neume with no notes gets no type from its strokes or contour.
    if (notes.empty())
        return 0;
    // The first table line whose strokes are these: a virga (a stroke drawn upwards), an
    // oriscus, a strophicus, a quilisma; scribes and encoders differ in the rest.
    QString key;
    key.reserve(static_cast<qsizetype>(notes.size()));
    for (const ReadNote& n : notes)
        key += shapeCharacter(n.shape, n.quilismas > 0);
    // An exact stroke match wins over the contour.
    if (const qint16 t = typeByShapes_.value(key))
        return t;
    QString directions;
    // The contour comes from the second note onward: one letter per note for its direction from
    // the one before. Up then down gives "ud", and a single note gives "".
    for (size_t i = 1; i < notes.size(); ++i) {
        switch (notes[i].note.relPos) {
        case RelPos::Up:
        case RelPos::SameOrUp:
        case RelPos::LeapUp:
        case RelPos::HalfUp: directions += QLatin1Char('u'); break;
        case RelPos::Down:
        case RelPos::SameOrDown:
        case RelPos::LeapDown:
        case RelPos::HalfDown: directions += QLatin1Char('d'); break;
        case RelPos::Same: directions += QLatin1Char('s'); break;
        // Unknown or any other position rules out a contour match entirely.
        default: return 0;
        }
    }
    return typeByContour_.value(directions);
}

qint16 MeiReader::typeOf(const QString& type, const QString& label,
                         const std::vector<ReadNote>& notes, int at) {
    // Tries the exact catalogue name first, then the name with underscores as spaces, case-folded.
    // "Pes_quassus" is matched as "pes quassus" against the folded names.
    auto byName = [&](const QString& name) -> qint16 {
        if (const qint16 t = typeNamed(name))
            return t;
        QString spaced = name;
        spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
        return typeByFolded_.value(spaced.toCaseFolded());
    };
    // Each @type token is tried in order, first as an MEI type the table maps to a catalogue name,
    // then as a catalogue name itself. The first token that resolves wins.
    for (const QString& token : type.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const MeiTypeForm* form = table_.formOfMeiType(token)) {
            if (const qint16 t = typeNamed(form->typeName))
                return t;
        }
        if (const qint16 t = byName(token))
            return t;
    }
    if (!label.isEmpty()) {
        if (const qint16 t = byName(label))
            return t;
    }
    // A neume our export left without a type or label stays typeless, without guessing from its
    // notes and without a warning.
    if (ours_ && type.isEmpty() && label.isEmpty())
        return 0;
    const qint16 t = typeFromShapes(notes);
    // No warning for a typeless neume with no type, no label and no notes.
    if (t == 0 && (!type.isEmpty() || !label.isEmpty() || !notes.empty()))
        warnLazily(at, [&] {
            const QString named = !type.isEmpty() ? QStringLiteral("@type \"%1\"").arg(shownText(type))
                                  : !label.isEmpty() ? QStringLiteral("@label \"%1\"").arg(shownText(label))
                                                     : QString();
            return named.isEmpty()
                       ? MeiTexts::tr(
                             "<neume> of %1 notes: no neume type fits its notes; read "
                             "without a type")
                             .arg(notes.size())
                       : MeiTexts::tr(
                             "<neume> %1 names no neume type of the catalogue, and none "
                             "fits its notes; read without a type")
                             .arg(named);
        });
    return t;
}

void MeiReader::applyDetails(Neume& neume, const std::vector<ReadNote>& notes,
                             const std::vector<NoteMark>& neumeMarks,
                             const std::vector<Annotation>* annots, int at) {
    bool detailSet = false;
    // Annotations are applied in header order, so a later one of the same kind replaces what an
    // earlier one set.
    if (annots) {
        for (const Annotation& a : *annots) {
            const QString& type = a.type;
            if (type == u"forms") {
                const QStringList forms = a.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                // Forms only add flags. An annotation never clears a liquescent or quilisma
                // already found on the notes.
                neume.liquescent = neume.liquescent || forms.contains(QStringLiteral("liquescent"));
                neume.quilisma = neume.quilisma || forms.contains(QStringLiteral("quilisma"));
            } else if (type == u"intervals" || type == u"intervalText") {
                neume.intervals = a.text;
                neume.intervalKind = type == u"intervals" ? IntervalKind::NoteString : IntervalKind::FreeText;
            } else if (type == u"intervalKind") {
                // The stored form is "<number> <text>". With no space, left(-1) gives the whole
                // text as the number and the intervals are left empty.
                const qsizetype space = a.text.indexOf(QLatin1Char(' '));
                neume.intervalKind = intervalKindFromStored(static_cast<qint16>(a.text.left(space).toInt()));
                neume.intervals = space < 0 ? QString() : a.text.mid(space + 1);
            } else if (type == u"noteDetails" || type == u"details") {
                neume.detailKind = type == u"noteDetails" ? DetailKind::NoteString : DetailKind::FreeText;
                neume.details = TaggedValue::text(a.text);
                detailSet = true;
            } else if (type == u"detailText") {
                neume.detailKind = DetailKind::Code;
                neume.details = TaggedValue::text(a.text);
                detailSet = true;
            } else if (type == u"detailKind") {
                const qsizetype space = a.text.indexOf(QLatin1Char(' '));
                neume.detailKind = detailKindFromStored(static_cast<qint16>(a.text.left(space).toInt()));
                neume.details = TaggedValue::text(space < 0 ? QString() : a.text.mid(space + 1));
                detailSet = true;
            } else if (type == u"detailCode") {
                neume.detailKind = DetailKind::Code;
                neume.details = TaggedValue::integer(static_cast<qint16>(a.text.toInt()));
                detailSet = true;
            } else if (type == u"detail") {
                qint16 code = 0;
                // Code 4 means long, and codes from 5 up are the type's catalogue details (detail
                // k becomes k + 4). Codes 1 to 3 are c, t and episema, set from the marks below.
                if (a.text == u"long") {
                    code = 4;
                } else {
                    for (int k = 1; k <= catalogue_.detailCount(neume.typeIndex); ++k) {
                        if (catalogue_.detailName(k, neume.typeIndex) == a.text) {
                            code = static_cast<qint16>(k + 4);
                            break;
                        }
                    }
                }
                // A name the neume's type does not list is dropped with a warning. Any detail set
                // earlier is kept.
                if (code == 0) {
                    warnLazily(a.line, [&] {
                        return MeiTexts::tr(
                                   "<annot> detail \"%1\" is no detail of the neume's "
                                   "type: left out")
                            .arg(shownText(a.text));
                    });
                } else {
                    neume.detailKind = DetailKind::Code;
                    neume.details = TaggedValue::integer(code);
                    detailSet = true;
                }
            } else {
                warnLazily(a.line, [&] {
                    return MeiTexts::tr("<annot> of type \"%1\" has no place in a chant: left out")
                        .arg(shownText(a.type));
                });
            }
        }
    }
    // Details given by an annotation override the marks on the notes and the neume.
    if (detailSet)
        return;

    // The marks on the notes and on the neume say the detail.
    if (!neumeMarks.empty()) {
        // The first neume-level mark decides: c is 1, t is 2, and an episema is 3. Marks on the
        // notes are then not looked at.
        const NoteMark m = neumeMarks.front();
        neume.details = TaggedValue::integer(m == NoteMark::C ? 1 : m == NoteMark::T ? 2 : 3);
        if (neumeMarks.size() > 1)
            warnLazily(at, [] {
                return MeiTexts::tr(
                    "<neume> with more than one sign of its own: "
                    "only the first kept");
            });
        return;
    }
    // marked counts notes with any mark, and episemata counts notes whose first mark is an
    // episema.
    int marked = 0;
    int episemata = 0;
    for (const ReadNote& n : notes) {
        if (n.mark != NoteMark::None)
            ++marked;
        if (n.mark == NoteMark::Epi)
            ++episemata;
        if (n.marks > 1)
            warnLazily(at, [] {
                return MeiTexts::tr(
                    "<nc> with more than one significant letter "
                    "or episema: only the first kept");
            });
    }
    if (marked == 0)
        return;
    // A single mark on the first note, when it is c or t, gives the neume's code. An episema on
    // every note gives code 3.
    if (marked == 1 && notes.front().mark == NoteMark::C) {
        neume.details = TaggedValue::integer(1);
    } else if (marked == 1 && notes.front().mark == NoteMark::T) {
        neume.details = TaggedValue::integer(2);
    } else if (episemata == static_cast<int>(notes.size())) {
        neume.details = TaggedValue::integer(3);
    } else {
        // Slot 0 is left empty, and notes fill slots 1 to kColumns. With three notes and an
        // episema on the second only, marked is 1 but the first note has no mark, so the string
        // gets Epi in slot 2.
        std::array<NoteMark, DetailsForm::kColumns + 1> marks{};
        for (size_t i = 0; i < notes.size(); ++i) {
            // Marks on notes past kColumns cannot be stored and each draws a warning. The neume
            // itself is still read.
            if (i + 1 <= static_cast<size_t>(DetailsForm::kColumns))
                marks[i + 1] = notes[i].mark;
            else if (notes[i].mark != NoteMark::None)
                warnLazily(at, [&] {
                    return MeiTexts::tr(
                               "<nc> %1 of a neume: a mark beyond note %2 has no place: "
                               "left out")
                        .arg(i + 1)
                        .arg(DetailsForm::kColumns);
                });
        }
        neume.detailKind = DetailKind::NoteString;
        neume.details = TaggedValue::text(perNoteDetailString(marks));
    }
}

void MeiReader::finishNeume(Neume& neume, std::vector<ReadNote>& notes, const QString& id,
                            const QString& type, const QString& label,
                            std::vector<NoteMark>& neumeMarks, int at) {
    // The type comes first, because the quilisma rule below and detail names in applyDetails both
    // depend on it.
    neume.typeIndex = typeOf(type, label, notes, at);
    const MeiTypeForm* form =
        neume.typeIndex ? table_.formOf(catalogue_.neumeName(neume.typeIndex)) : nullptr;
    for (size_t i = 0; i < notes.size(); ++i) {
        const ReadNote& n = notes[i];
        if (n.liquescent)
            neume.liquescent = true;
        // form->note is 1-based. If the type's table form already draws a quilisma on this note,
        // one <quilisma> is expected there and only a second one flags the neume.
        const int own = form && form->note(static_cast<int>(i + 1)).quilisma ? 1 : 0;
        if (n.quilismas > own)
            neume.quilisma = true;
    }
    // A neume without an xml:id gets no header annotations.
    const auto found = id.isEmpty() ? annotations_.constEnd() : annotations_.constFind(id);
    applyDetails(neume, notes, neumeMarks,
                 found == annotations_.constEnd() ? nullptr : &*found, at);
}

bool MeiReader::read(ReadError* error) {
    // With namespace processing, name() is the local name, so a prefixed <mei:mei> and its
    // children match the plain names.
    xml_.setNamespaceProcessing(true);
    bool sawRoot = false;
    while (next()) {
        if (!xml_.isStartElement())
            continue;
        // The first start element must be <mei>. Anything else fails the read at once.
        if (xml_.name() != u"mei") {
            fail(line(), MeiTexts::tr("expected an MEI file: the first element is <%1>, not <mei>")
                             .arg(shownText(xml_.name())));
            break;
        }
        sawRoot = true;
        // children() returns at </mei>. The loop then runs on to the end of the document, where it
        // meets no further start element in well-formed XML.
        if (!children(u"mei"))
            break;
    }
    // An XML error that stopped next() without calling fail() is reported here with the parser's
    // own message.
    if (!failed_ && xml_.hasError())
        fail(line(), MeiTexts::tr("not well-formed XML: %1").arg(shownText(xml_.errorString())));
    if (!failed_ && !sawRoot)
        fail(line(), MeiTexts::tr("expected an MEI file: no <mei> element"));
    // Syllables found outside any <mdiv> are still in the open chant, and they become a chant
    // here.
    if (!failed_ && chant_)
        closeChant();
    if (!failed_ && result_.chants.empty())
        fail(line(), MeiTexts::tr("holds no chant: no <mdiv> with music"));
    if (failed_) {
        // On any failure no chants are returned, even those read before the error.
        result_.chants.clear();
        if (error)
            *error = error_;
        return false;
    }
    // Pages and zones are attached only once all chants are read, because a zone's @facs may point
    // at a surface declared later in the file.
    facsimile_.attach(result_.chants, ours_);
    return true;
}

}  // namespace

// Decides from the first bytes alone whether the root element is <mei>, so a file can be
// recognised before it is read whole.
bool looksLikeMei(const QByteArray& head) {
    // Past a byte-order mark, white space, the XML declaration, processing instructions,
    // comments and a document type: the first element's name. (The head may end anywhere,
    // so it is looked at as text rather than parsed.)
    QByteArray rest = head;
    // A UTF-8 byte-order mark is dropped first.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.mid(3);
    for (;;) {
        while (!rest.isEmpty() && (rest.front() == ' ' || rest.front() == '\t' ||
                                   rest.front() == '\n' || rest.front() == '\r'))
            rest = rest.mid(1);
        qsizetype end = -1;
        // When the closing marker is missing, indexOf returns -1, which makes end 1 for "<?" and
        // ends the scan with false.
        if (rest.startsWith("<?"))
            end = rest.indexOf("?>") + 2;
        else if (rest.startsWith("<!--"))
            end = rest.indexOf("-->") + 3;
        else if (rest.startsWith("<!DOCTYPE")) {
            // A document type with an internal subset ('[' before the first '>') ends at "]>".
            // Otherwise it ends at its first '>'.
            const qsizetype subset = rest.indexOf('[');
            const qsizetype close = rest.indexOf('>');
            end = (subset >= 0 && subset < close ? rest.indexOf("]>") + 2 : close + 1);
        } else
            break;
        // A close marker not found within the head ends the sniff with false, not with a guess.
        if (end <= 1)
            return false;
        rest = rest.mid(end);
    }
    if (!rest.startsWith("<"))
        return false;
    rest = rest.mid(1);
    // A colon within the first 32 characters, with no space before it, marks a prefix to skip.
    // "<mei:mei xmlns" leaves "mei xmlns", while "<mei xmlns:x" keeps its name because of the
    // space.
    if (const qsizetype colon = rest.indexOf(':'); colon > 0 && colon < 32 &&
                                                   rest.left(colon).indexOf(' ') < 0)
        rest = rest.mid(colon + 1);  // a prefixed root, <mei:mei>
    if (!rest.startsWith("mei"))
        return false;
    // A head ending right after "<mei" counts as a match.
    if (rest.size() == 3)
        return true;
    // The name must end after "mei", so "<meiHead" and "<meis" are not taken for an MEI root.
    const char after = rest.at(3);
    return after == ' ' || after == '>' || after == '/' || after == '\t' || after == '\n' ||
           after == '\r';
}

bool fileLooksLikeMei(const QString& path) {
    if (!isReadableFileKind(path, nullptr))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 4096 bytes are sniffed, so a prolog longer than that makes the file look like
    // something else.
    return looksLikeMei(file.read(4096));
}

bool importMei(const QByteArray& data, const QString& fileName, const NeumeCatalogue& catalogue,
               const MeiTable& table, MeiImport& result, ReadError* error) {
    // The result is emptied first, so a failed import never leaves chants from an earlier one
    // behind.
    result = MeiImport();
    // The size limit is checked before any parsing.
    if (data.size() > kMaxMeiBytes) {
        if (error)
            *error = {fileName, 0, fileTooLarge(data.size(), kMaxMeiBytes)};
        return false;
    }
    // checkXmlBounds scans the raw bytes before the reader runs, and its line goes into the error.
    if (const std::optional<XmlBoundsProblem> problem = checkXmlBounds(data)) {
        if (error)
            *error = {fileName, problem->line, problem->what};
        return false;
    }
    // A failed read also empties the chants, so on false the caller gets only the error and the
    // warnings.
    return MeiReader(data, fileName, catalogue, table, result).read(error);
}

bool readMeiFile(const QString& path, const NeumeCatalogue& catalogue, const MeiTable& table,
                 MeiImport& result, ReadError* error) {
    result = MeiImport();
    QByteArray data;
    // The file is read with the same byte limit that importMei applies.
    if (!readFileBytes(path, data, error, kMaxMeiBytes))
        return false;
    return importMei(data, path, catalogue, table, result, error);
}

}  // namespace chant
