/*
 * Turns a list of chants into one MEI document held in a single growing byte buffer. exportMei
 * builds a MeiWriter, and its write() first estimates the output size. Then header() walks every
 * chant once, gathering works, transcribers, sources and neume annotations into side strings
 * before it emits the meiHead and each chant's facsimile. chant() then writes one mdiv per chant,
 * going down through syllable() and neume(). Counters for replaced characters, unknown relative
 * positions and lengths, off-page zones and unknown neume types build up over the whole run and
 * become the warnings returned with the text.
 */
#include "interchange/mei_writer.h"

#include "facsimile/facsimile_file.h"

#include "catalogue/neume_catalogue.h"
#include "details/details_form.h"
#include "interchange/gabc_staff.h"
#include "interchange/mei_table.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"
#include "syntax/text_bytes.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>

namespace chant {

namespace {

// Holds only the tr() functions, under the context name chant::MeiWriter, so the warnings that
// write() builds are translated under that name.
struct MeiWriterTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::MeiWriter)
};

// MEI's @intm for each relative position, indexed as relPosNames(), and whether MEI's
// value loses that it is a leap.
struct MeiInterval {
    const char* intm;
    bool leap;
};
// Indexed by vocabularyIndex(note.relPos) and sized kRelPosCount, so every index in that range has
// an entry. "++" and "--" share "u" and "d" with "+" and "-". Their leap flag is what makes
// neume() add type="leap", so the leap is not lost.
constexpr std::array<MeiInterval, kRelPosCount> kIntervals{{
    {"n", false},     // ?
    {"u", false},     // +
    {"su", false},    // ?+
    {"s", false},     // =
    {"sd", false},    // ?-
    {"d", false},     // -
    {"u", true},      // ++
    {"d", true},      // --
    {"+1hs", false},  // .5+
    {"-1hs", false},  // .5-
}};

// Used only to place a quilisma on the note before the last rising step. Up, SameOrUp, LeapUp and
// HalfUp count as rising; "?", "=" and every falling position do not.
bool rises(RelPos relPos) {
    return relPos == RelPos::Up || relPos == RelPos::SameOrUp || relPos == RelPos::LeapUp ||
           relPos == RelPos::HalfUp;
}

// The @type token of each note length (index as lengthNames()): "" for Normal.
const std::array<std::string, kNoteLengthCount>& lengthTokens() {
    // Built once, on first use. Entry 0 (Normal) stays empty, and every later entry is the
    // lowercased lengthNames() text, so a name "Long" becomes the token "long".
    static const std::array<std::string, kNoteLengthCount> tokens = [] {
        std::array<std::string, kNoteLengthCount> t;
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = lengthNames().at(static_cast<qsizetype>(i)).toLower().toStdString();
        return t;
    }();
    return tokens;
}

// The file being written: a QByteArray that grows by doubling and is appended to through a
// plain pointer (the export writes tens of megabytes in millions of small pieces).
class ByteWriter {
public:
    // Sizes the buffer and puts the cursor at its front. It must come before any append, because a
    // later call would restart writing at the front over what is there.
    void reserve(qsizetype bytes) {
        data_.resize(bytes);
        at_ = data_.data();
        end_ = at_ + data_.size();
    }
    // Grows only when the space left between cursor and end is smaller than the piece, then copies
    // the piece at the cursor.
    void append(const char* bytes, size_t count) {
        if (static_cast<size_t>(end_ - at_) < count)
            grow(count);
        std::memcpy(at_, bytes, count);
        at_ += count;
    }
    ByteWriter& operator+=(char c) {
        if (at_ == end_)
            grow(1);
        *at_++ = c;
        return *this;
    }
    ByteWriter& operator+=(const char* text) {
        append(text, std::strlen(text));
        return *this;
    }
    ByteWriter& operator+=(const std::string& text) {
        append(text.data(), text.size());
        return *this;
    }
    bool empty() const { return at_ == data_.constData(); }
    // Cuts off the reserved but unwritten tail beyond the cursor and hands the bytes out; the
    // cursor and end are nulled.
    QByteArray take() {
        data_.resize(at_ - data_.constData());
        at_ = end_ = nullptr;
        return std::move(data_);
    }

private:
    // Keeps the cursor's offset, because resize may move the storage. Worked case: 4000 of 4096
    // bytes used and a 200-byte piece gives max(4200, max(4096, 8192)) = 8192. Doubling thus wins
    // unless the piece alone is larger.
    void grow(size_t count) {
        const qsizetype used = at_ - data_.data();
        data_.resize(std::max<qsizetype>(used + static_cast<qsizetype>(count),
                                         std::max<qsizetype>(4096, 2 * data_.size())));
        at_ = data_.data() + used;
        end_ = data_.data() + data_.size();
    }

    // Sized ahead of use: bytes from at_ to end_ are allocated but not yet written.
    QByteArray data_;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

// The properties that have an element of their own in the header; the others are
// annotations of their <work>.
bool meiHeaderElementOf(PropertyField field) {
    // These six fields are written as elements by header() and workProperties(). workProperties()
    // skips them when it turns the remaining entries into annotations, so none appears twice.
    switch (field) {
    case PropertyField::Siglum:
    case PropertyField::Folio:
    case PropertyField::CantusId:
    case PropertyField::Genre:
    case PropertyField::Mode:
    case PropertyField::Transcriber: return true;
    default: return false;
    }
}

// Works with both std::string and ByteWriter, since each has append(const char*, size_t). The
// 24-byte buffer holds the longest long long (20 characters with its sign), so the error code is
// not checked.
template <typename Out>
void appendNumber(Out& out, long long n) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), n);
    Q_UNUSED(ec);
    out.append(digits, static_cast<size_t>(end - digits));
}

// Built by exportMei for a single write(). The counters and missingForms_ span the whole export
// and are read only at the end of write().
class MeiWriter {
public:
    MeiWriter(const NeumeCatalogue& catalogue, const MeiTable& table, const QString& imageFolder)
        : catalogue_(catalogue), table_(table), imageFolder_(imageFolder) {}

    MeiExport write(const std::vector<MeiChant>& chants, const QString& title);

private:
    // Text as XML character data (or an attribute value), with every character XML
    // cannot hold replaced by U+FFFD and counted.
    template <typename Out>
    void text(Out& out, const QString& s, bool attribute = false);
    // Writes ` name="value"` with its leading space, so callers can put it straight after an
    // element name or another attribute. The value is escaped as attribute text, so quotes in it
    // cannot end it.
    void attribute(ByteWriter& out, const char* name, const QString& value) {
        out += ' ';
        out += name;
        out += "=\"";
        text(out, value, true);
        out += '"';
    }
    // The header: the works (full names) and the annotations, found in a pass of their own
    // so that the file is written front to back in one buffer.
    void header(const std::vector<MeiChant>& chants, const QString& title);
    // A chant's properties in its <work>: the Cantus ID before the title (`beforeTitle`),
    // the rest after it.
    void workProperties(std::string& out, const ChantProperties& p, bool beforeTitle);
    void facsimile(const MeiChant& c);
    void zone(const ImageZone& zone, const Chant& chant, int chantNumber, size_t syllable,
              int neume);
    void chant(const MeiChant& c);
    void syllable(const Syllable& s, size_t index, int chantNumber);
    void neume(const Neume& n, const std::string& id, const std::string& zoneId);
    static void zoneId(std::string& id, int chant, size_t syllable, int neume);
    // A zone is written when it lies on a page the chant has.
    static bool zoneWritten(const Chant& chant, const ImageZone& zone) {
        // Page numbers count from 1: on a two-page facsimile a zone on page 3 is not written, and
        // one on page 2 is.
        return zone.isSet() && zone.page <= static_cast<int>(chant.facsimile.pages.size());
    }
    // Counts a zone on a page the chant does not have; true for a zone that is written.
    bool linked(const ImageZone& zone) {
        // Reads chant_, so it only works while chant() is writing a chant. A set zone off the
        // facsimile is counted for the warning, and its @facs is left out rather than pointing at
        // a zone never written.
        if (!zone.isSet())
            return false;
        if (zoneWritten(*chant_, zone))
            return true;
        ++zonesOffPage_;
        return false;
    }
    void shape(const MeiNoteShape& shape);
    void annotate(std::string& out, const std::string& id, const char* type, const QString& what);
    static void neumeId(std::string& id, int chant, size_t syllable, size_t neume);

    const NeumeCatalogue& catalogue_;
    const MeiTable& table_;
    QString imageFolder_;
    QSet<QString> missingForms_;  // types the MEI table does not know
    ByteWriter body_;  // the whole file, front to back
    // Scratch buffer for neume ids, reused across calls instead of building a new string each
    // time.
    std::string id_;
    // Characters replaced by U+FFFD across everything written, header strings included.
    int replaced_ = 0;
    int outsideRelPos_ = 0;
    int outsideLength_ = 0;
    int zonesOffPage_ = 0;
    // Scratch buffer for zone ids. syllable() leaves it empty when a neume has no written zone,
    // which tells neume() to write no @facs.
    std::string zoneId_;
    const Chant* chant_ = nullptr;  // the chant being written
};

template <typename Out>
void MeiWriter::text(Out& out, const QString& s, bool attribute) {
    // appendXml returns how many characters it replaced, so every piece of text written through
    // here adds to the one total behind the first warning.
    XmlEscaping escaping;
    escaping.attribute = attribute;
    replaced_ += appendXml(out, s, escaping);
}

void MeiWriter::annotate(std::string& out, const std::string& id, const char* type,
                         const QString& what) {
    // One annotation pointing at its neume by @plist. The id must be built with neumeId() so it
    // matches the xml:id that neume() writes.
    out += "        <annot type=\"";
    out += type;
    out += "\" plist=\"#";
    out += id;
    out += "\">";
    text(out, what);
    out += "</annot>\n";
}

// Syllable and neume indices are 0-based here and written 1-based; the chant number is written as
// given. Chant 1, syllable index 2, neume index 1 gives "c1s3n2". header() and syllable() both use
// it, so each @plist finds its @xml:id.
void MeiWriter::neumeId(std::string& id, int chant, size_t syllable, size_t neume) {
    id.clear();
    id += 'c';
    appendNumber(id, chant);
    id += 's';
    appendNumber(id, static_cast<long long>(syllable + 1));
    id += 'n';
    appendNumber(id, static_cast<long long>(neume + 1));
}

// The annotations a neume needs: what its details and intervals are when the notes'
// attributes and children cannot say it (see meiDetailAnnotation()).
struct NeumeAnnotations {
    const char* detailType = nullptr;
    QString detail;
    const char* intervalType = nullptr;
    QString forms;  // a neume without notes: "liquescent", "quilisma" (no note can say it)
};

// Called by both header() and neume(); the two calls must agree, so an xml:id is written exactly
// where an annotation points. For a numeric Code detail, code 4 is "long". A code of 5 or more
// asks the catalogue for the name of code − 4, so code 6 asks detailName(2, type). Codes 0 to 3
// get no annotation, as neume() writes codes 1 to 3 as elements. A negative code, or one of 5 or
// more without a name, is kept as "detailCode".
NeumeAnnotations annotationsOf(const Neume& n, const NeumeCatalogue& catalogue) {
    NeumeAnnotations a;
    if (n.detailKind == DetailKind::NoteString) {
        a.detailType = "noteDetails";
        a.detail = n.details.toText();
    } else if (n.detailKind == DetailKind::FreeText) {
        a.detailType = "details";
        a.detail = n.details.toText();
    } else if (n.detailKind != DetailKind::Code) {
        a.detailType = "detailKind";
        // A detail kind other than Code, NoteString or FreeText keeps its stored number before the
        // text, separated by a space, so the kind survives in the annotation.
        a.detail = QString::number(storedNumber(n.detailKind)) + QLatin1Char(' ') + n.details.toText();
    } else if (n.details.isText()) {
        a.detailType = "detailText";
        a.detail = n.details.toText();
    } else {
        const int code = n.details.toInt();
        const QString name = code == 4   ? QStringLiteral("long")
                             : code >= 5 ? catalogue.detailName(code - 4, n.typeIndex)
                                         : QString();
        if (!name.isEmpty()) {
            a.detailType = "detail";
            a.detail = name;
        } else if (code < 0 || code >= 4) {
            a.detailType = "detailCode";
            a.detail = QString::number(code);
        }
    }
    // Only a neume without notes needs this annotation; otherwise the liquescent and quilisma go
    // on its <nc> elements.
    if (n.notes.empty()) {
        QStringList forms;
        if (n.liquescent)
            forms.append(QStringLiteral("liquescent"));
        if (n.quilisma)
            forms.append(QStringLiteral("quilisma"));
        a.forms = forms.join(QLatin1Char(' '));
    }
    // An interval annotation is made whenever there is interval text, or the kind is not
    // NoteString. An empty NoteString therefore gives none.
    if (!n.intervals.isEmpty() || n.intervalKind != IntervalKind::NoteString)
        a.intervalType = n.intervalKind == IntervalKind::FreeText     ? "intervalText"
                         : n.intervalKind == IntervalKind::NoteString ? "intervals"
                                                                      : "intervalKind";
    return a;
}

// Called twice for each <work>, around its <title>: with beforeTitle true it writes only the
// Cantus identifier and returns, and otherwise it writes the notes and the classification.
void MeiWriter::workProperties(std::string& out, const ChantProperties& p, bool beforeTitle) {
    if (beforeTitle) {
        if (const QString id = p.value(PropertyField::CantusId); !id.isEmpty()) {
            out += "        <identifier type=\"cantus\">";
            text(out, id);
            out += "</identifier>\n";
        }
        return;
    }
    // Every entry that has no element of its own, as an annotation named by its key.
    std::string notes;
    for (const PropertyEntry& e : p.entries()) {
        // Pairs are never looked up as fields. An entry whose key names a header field is skipped;
        // any other known field, or an unknown key, becomes a "property" annotation labelled with
        // its key.
        const PropertyFieldInfo* info = e.pair ? nullptr : propertyFieldOfKey(e.key);
        if (info && meiHeaderElementOf(info->field))
            continue;
        notes += e.pair ? "          <annot type=\"pair\" label=\"" : "          <annot type=\"property\" label=\"";
        text(notes, e.key, true);
        notes += "\">";
        text(notes, e.value);
        notes += "</annot>\n";
    }
    // The <notesStmt> is written only when some entry produced an annotation, so a work with only
    // header fields gets none.
    if (!notes.empty()) {
        out += "        <notesStmt>\n";
        out += notes;
        out += "        </notesStmt>\n";
    }
    const QString genre = p.value(PropertyField::Genre);
    const QString mode = p.value(PropertyField::Mode);
    // A <classification> is written only when genre or mode has a value; each term inside it is
    // also written only when non-empty.
    if (genre.isEmpty() && mode.isEmpty())
        return;
    out += "        <classification>\n          <termList>\n";
    if (!genre.isEmpty()) {
        out += "            <term type=\"genre\">";
        text(out, genre);
        out += "</term>\n";
    }
    if (!mode.isEmpty()) {
        out += "            <term type=\"mode\">";
        text(out, mode);
        out += "</term>\n";
    }
    out += "          </termList>\n        </classification>\n";
}

// Everything is gathered into separate strings first. Each chant contributes to the respStmt,
// notesStmt, sourceDesc and workList, which appear in the file in that fixed order, while the
// single buffer can only be appended front to back.
void MeiWriter::header(const std::vector<MeiChant>& chants, const QString& title) {
    std::string works;
    std::string annots;
    std::string transcribers;
    std::string sources;
    for (const MeiChant& c : chants) {
        const ChantProperties& p = c.chant->properties;
        works += "      <work xml:id=\"chant";
        appendNumber(works, c.number);
        works += "\">\n";
        workProperties(works, p, true);
        works += "        <title>";
        text(works, c.chant->fullName);
        works += "</title>\n";
        workProperties(works, p, false);
        works += "      </work>\n";
        if (const QString who = p.value(PropertyField::Transcriber); !who.isEmpty()) {
            transcribers += "          <persName role=\"transcriber\" corresp=\"#chant";
            appendNumber(transcribers, c.number);
            transcribers += "\">";
            text(transcribers, who);
            transcribers += "</persName>\n";
        }
        const QString siglum = p.value(PropertyField::Siglum);
        const QString folio = p.value(PropertyField::Folio);
        if (!siglum.isEmpty() || !folio.isEmpty()) {
            sources += "        <source xml:id=\"chant";
            appendNumber(sources, c.number);
            sources += "source\" corresp=\"#chant";
            appendNumber(sources, c.number);
            sources += "\">\n          <bibl>\n";
            if (!siglum.isEmpty()) {
                sources += "            <identifier type=\"siglum\">";
                text(sources, siglum);
                sources += "</identifier>\n";
            }
            if (!folio.isEmpty()) {
                sources += "            <biblScope unit=\"folio\">";
                text(sources, folio);
                sources += "</biblScope>\n";
            }
            sources += "          </bibl>\n        </source>\n";
        }
        for (size_t s = 0; s < c.chant->syllables.size(); ++s) {
            const Syllable& syllable = c.chant->syllables[s];
            for (size_t n = 0; n < syllable.neumes.size(); ++n) {
                const Neume& neume = syllable.neumes[n];
                const NeumeAnnotations a = annotationsOf(neume, catalogue_);
                // A neume with nothing to annotate adds no <annot>, and neume() then gives it no
                // xml:id either.
                if (!a.detailType && !a.intervalType && a.forms.isEmpty())
                    continue;
                if (!a.forms.isEmpty()) {
                    neumeId(id_, c.number, s, n);
                    annotate(annots, id_, "forms", a.forms);
                }
                neumeId(id_, c.number, s, n);
                if (a.detailType)
                    annotate(annots, id_, a.detailType, a.detail);
                // NoteString and FreeText intervals are written as they stand. Any other kind gets
                // its stored number and a space before the text, so a stored number 2 with text
                // "x" becomes "2 x".
                if (a.intervalType)
                    annotate(annots, id_, a.intervalType,
                             neume.intervalKind == IntervalKind::NoteString ||
                                     neume.intervalKind == IntervalKind::FreeText
                                 ? neume.intervals
                                 : QString::number(storedNumber(neume.intervalKind)) +
                                       QLatin1Char(' ') + neume.intervals);
            }
        }
    }
    // The prologue is written only after all chants are gathered, because the side strings must be
    // complete before the header can be laid out in order.
    body_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mei xmlns=\"http://www.music-encoding.org/ns/mei\" meiversion=\"5.0\">\n"
             "  <meiHead>\n"
             "    <fileDesc>\n"
             "      <titleStmt>\n"
             "        <title>";
    text(body_, title);
    body_ += "</title>\n";
    if (!transcribers.empty()) {
        body_ += "        <respStmt>\n";
        body_ += transcribers;
        body_ += "        </respStmt>\n";
    }
    body_ += "      </titleStmt>\n"
             "      <pubStmt/>\n";
    if (!annots.empty()) {
        body_ += "      <notesStmt>\n";
        body_ += annots;
        body_ += "      </notesStmt>\n";
    }
    if (!sources.empty()) {
        body_ += "      <sourceDesc>\n";
        body_ += sources;
        body_ += "      </sourceDesc>\n";
    }
    body_ += "    </fileDesc>\n"
             "    <encodingDesc>\n"
             "      <appInfo>\n"
             "        <application xml:id=\"" kMeiApplicationId "\">\n"
             "          <name>chant-entry</name>\n"
             "        </application>\n"
             "      </appInfo>\n"
             "    </encodingDesc>\n";
    if (!works.empty()) {
        body_ += "    <workList>\n";
        body_ += works;
        body_ += "    </workList>\n";
    }
    body_ += "  </meiHead>\n"
             "  <music>\n";
    // Every chant's facsimile goes inside <music> before <body>; a chant whose facsimile is empty
    // writes nothing here.
    for (const MeiChant& c : chants)
        facsimile(c);
    body_ += "    <body>\n";
}

// Neume 0 stands for the syllable's own zone, and a neume number passed here is already 1-based.
// Chant 2, syllable index 0 gives "c2s1z", and its third neume gives "c2s1n3z".
void MeiWriter::zoneId(std::string& id, int chant, size_t syllable, int neume) {
    id.clear();
    id += 'c';
    appendNumber(id, chant);
    id += 's';
    appendNumber(id, static_cast<long long>(syllable + 1));
    if (neume > 0) {
        id += 'n';
        appendNumber(id, neume);
    }
    id += 'z';
}

void MeiWriter::zone(const ImageZone& zone, const Chant& chant, int chantNumber, size_t syllable,
                     int neume) {
    // Checks the page again for the written zone itself. Off-page zones are counted by linked()
    // while the body is written, not here, so each is counted once.
    if (!zoneWritten(chant, zone))
        return;
    zoneId(zoneId_, chantNumber, syllable, neume);
    body_ += "          <zone xml:id=\"";
    body_ += zoneId_;
    body_ += "\" ulx=\"";
    appendNumber(body_, zone.x);
    body_ += "\" uly=\"";
    appendNumber(body_, zone.y);
    body_ += "\" lrx=\"";
    // The sum is done in long long so that a large x plus width cannot overflow int. x 100 with
    // width 50 gives lrx 150.
    appendNumber(body_, static_cast<long long>(zone.x) + zone.width);
    body_ += "\" lry=\"";
    appendNumber(body_, static_cast<long long>(zone.y) + zone.height);
    body_ += "\"/>\n";
}

// The pages of a chant's facsimile, one <surface> a page with its <graphic>, and on each the
// <zone>s of the syllables and neumes tied to it (their @facs point at them). The IIIF
// manifest the pages came from is a <graphic> of the <facsimile> itself.
void MeiWriter::facsimile(const MeiChant& c) {
    const Chant& chant = *c.chant;
    if (chant.facsimile.isEmpty())
        return;
    // The facsimile's id is "f" plus the chant number; its surfaces are "c<number>p<page>", pages
    // counting from 1.
    const std::string number = std::to_string(c.number);
    body_ += "    <facsimile xml:id=\"f";
    body_ += number;
    body_ += "\">\n";
    if (!chant.facsimile.manifest.isEmpty()) {
        body_ += "      <graphic";
        attribute(body_, "target", chant.facsimile.manifest);
        body_ += " mimetype=\"application/ld+json\"/>\n";
    }
    for (size_t p = 0; p < chant.facsimile.pages.size(); ++p) {
        const FacsimilePage& page = chant.facsimile.pages[p];
        body_ += "      <surface xml:id=\"c";
        body_ += number;
        body_ += 'p';
        appendNumber(body_, static_cast<long long>(p + 1));
        body_ += '"';
        // No @n: the import takes a surface's @n for its label when it has no @label, as
        // other editors write the page or folio there.
        if (!page.label.isEmpty())
            attribute(body_, "label", page.label);
        // The surface gets coordinates, and its graphic gets a size, only when both width and
        // height are positive.
        if (page.width > 0 && page.height > 0) {
            body_ += " ulx=\"0\" uly=\"0\" lrx=\"";
            appendNumber(body_, page.width);
            body_ += "\" lry=\"";
            appendNumber(body_, page.height);
            body_ += '"';
        }
        body_ += ">\n        <graphic";
        attribute(body_, "target", storedImageLocation(page.image, imageFolder_));
        if (page.width > 0 && page.height > 0) {
            body_ += " width=\"";
            appendNumber(body_, page.width);
            body_ += "px\" height=\"";
            appendNumber(body_, page.height);
            body_ += "px\"";
        }
        body_ += "/>\n";
        // Every syllable and neume is scanned on each page, so each zone lands on the surface of
        // its own page.
        for (size_t s = 0; s < chant.syllables.size(); ++s) {
            const Syllable& syllable = chant.syllables[s];
            if (syllable.zone.page == static_cast<int>(p + 1))
                zone(syllable.zone, chant, c.number, s, 0);
            for (size_t n = 0; n < syllable.neumes.size(); ++n) {
                if (syllable.neumes[n].zone.page == static_cast<int>(p + 1))
                    zone(syllable.neumes[n].zone, chant, c.number, s, static_cast<int>(n + 1));
            }
        }
        body_ += "      </surface>\n";
    }
    body_ += "    </facsimile>\n";
}

// Worked estimate: one chant with a 10-character full name and one syllable of two neumes with
// three notes each. That gives 4096 + 1024 + 1280 + 100 + 80 + 288 = 6868 bytes reserved.
MeiExport MeiWriter::write(const std::vector<MeiChant>& chants, const QString& title) {
    // About 48 bytes a note and 100 a syllable: room enough to grow seldom, if at all.
    size_t estimate = 4096;
    for (const MeiChant& c : chants) {
        estimate += 1024 + 128 * c.chant->fullName.size();
        for (const Syllable& s : c.chant->syllables) {
            estimate += 100 + 40 * s.neumes.size();
            for (const Neume& n : s.neumes)
                estimate += 48 * n.notes.size();
        }
    }
    body_.reserve(static_cast<qsizetype>(estimate));
    header(chants, title);
    for (const MeiChant& c : chants)
        chant(c);
    body_ += "    </body>\n"
             "  </music>\n"
             "</mei>\n";

    MeiExport result;
    result.text = body_.take();
    // Each counter gives one warning, in a singular form for 1 and a plural with the count
    // otherwise.
    if (replaced_ > 0)
        result.warnings.append(
            replaced_ == 1
                ? MeiWriterTexts::tr(
                      "1 character that XML cannot hold (control characters) written as U+FFFD")
                : MeiWriterTexts::tr(
                      "%1 characters that XML cannot hold (control characters) written as U+FFFD")
                      .arg(replaced_));
    if (outsideRelPos_ > 0)
        result.warnings.append(outsideRelPos_ == 1
                                   ? MeiWriterTexts::tr("1 note with a relative position outside "
                                                        "the ten symbols written without @intm")
                                   : MeiWriterTexts::tr("%1 notes with a relative position outside "
                                                        "the ten symbols written without @intm")
                                         .arg(outsideRelPos_));
    if (outsideLength_ > 0)
        result.warnings.append(
            outsideLength_ == 1
                ? MeiWriterTexts::tr(
                      "1 note with a length outside Normal, Long and Short written as Normal")
                : MeiWriterTexts::tr(
                      "%1 notes with a length outside Normal, Long and Short written as Normal")
                      .arg(outsideLength_));
    if (zonesOffPage_ > 0)
        result.warnings.append(
            zonesOffPage_ == 1
                ? MeiWriterTexts::tr("1 zone on a page the facsimile does not have left out")
                : MeiWriterTexts::tr("%1 zones on a page the facsimile does not have left out")
                      .arg(zonesOffPage_));
    if (!missingForms_.isEmpty()) {
        // Sorted, so the warning names the types in the same order whatever order the set holds
        // them in.
        QStringList names(missingForms_.cbegin(), missingForms_.cend());
        names.sort();
        result.warnings.append(
            MeiWriterTexts::tr("the MEI table has no line for %1: written without "
                               "the notes' shapes")
                .arg(names.join(QStringLiteral(", "))));
    }
    return result;
}

// Sets chant_ before any syllable is written, since linked() reads it. @decls ties the mdiv to the
// header's <work xml:id="chantN">.
void MeiWriter::chant(const MeiChant& c) {
    const Chant& chant = *c.chant;
    chant_ = &chant;
    const std::string number = std::to_string(c.number);
    const GabcClef clef = clefForLetters(chant);
    body_ += "      <mdiv xml:id=\"m";
    body_ += number;
    body_ += "\" n=\"";
    body_ += number;
    body_ += '"';
    attribute(body_, "label", chant.shortName);
    body_ += " decls=\"#chant";
    body_ += number;
    body_ += "\">\n"
             "        <score>\n"
             "          <scoreDef>\n"
             "            <staffGrp>\n"
             "              <staffDef n=\"1\" lines=\"4\" notationtype=\"neume\" clef.shape=\"";
    // Any clef shape other than 'f' is written as C.
    body_ += clef.shape == 'f' ? "F" : "C";
    body_ += "\" clef.line=\"";
    appendNumber(body_, clef.line);
    body_ += "\"/>\n"
             "            </staffGrp>\n"
             "          </scoreDef>\n"
             "          <section>\n"
             "            <staff n=\"1\">\n"
             "              <layer n=\"1\">\n";
    for (size_t s = 0; s < chant.syllables.size(); ++s)
        syllable(chant.syllables[s], s, c.number);
    // Each chant ends with a finalis, after its last syllable.
    body_ += "                <divLine form=\"finalis\"/>\n"
             "              </layer>\n"
             "            </staff>\n"
             "          </section>\n"
             "        </score>\n"
             "      </mdiv>\n";
}

void MeiWriter::syllable(const Syllable& s, size_t index, int chantNumber) {
    // When both flags are set, the type is "verse phrase" and the division line is "maior", since
    // verse is tested first.
    const char* flags = s.verse && s.phrase ? "verse phrase"
                        : s.verse           ? "verse"
                        : s.phrase          ? "phrase"
                                            : nullptr;
    // No division line goes before the first syllable of a chant, even when it begins a verse or
    // phrase.
    if (flags && index > 0) {
        body_ += "                <divLine form=\"";
        body_ += s.verse ? "maior" : "minima";
        body_ += "\"/>\n";
    }
    body_ += "                <syllable";
    // @facs is written only for a zone on an existing page; a set zone on a missing page is
    // counted instead.
    if (linked(s.zone)) {
        zoneId(zoneId_, chantNumber, index, 0);
        body_ += " facs=\"#";
        body_ += zoneId_;
        body_ += '"';
    }
    if (flags) {
        body_ += " type=\"";
        body_ += flags;
        body_ += '"';
    }
    body_ += "><syl>";
    text(body_, s.text);
    body_ += "</syl>";
    for (size_t n = 0; n < s.neumes.size(); ++n) {
        // An id such as c1s3n2, written only where an annotation points at the neume.
        neumeId(id_, chantNumber, index, n);
        // zoneId_ is cleared when the neume has no written zone, so neume() leaves out @facs.
        if (linked(s.neumes[n].zone))
            zoneId(zoneId_, chantNumber, index, static_cast<int>(n + 1));
        else
            zoneId_.clear();
        neume(s.neumes[n], id_, zoneId_);
    }
    body_ += "</syllable>\n";
}

void MeiWriter::shape(const MeiNoteShape& shape) {
    if (!shape.tilt.isEmpty())
        attribute(body_, "tilt", shape.tilt);
    if (!shape.sShape.isEmpty())
        attribute(body_, "s-shape", shape.sShape);
    if (!shape.curve.isEmpty())
        attribute(body_, "curve", shape.curve);
    if (!shape.con.isEmpty())
        attribute(body_, "con", shape.con);
}

void MeiWriter::neume(const Neume& n, const std::string& id, const std::string& zoneId) {
    // Only a numeric Code detail is a code; text stored under Code, and every other kind, gives
    // code 0 here.
    const bool isCode = n.detailKind == DetailKind::Code && !n.details.isText();
    const int code = isCode ? n.details.toInt() : 0;
    const NeumeAnnotations annotations = annotationsOf(n, catalogue_);

    body_ += "<neume";
    // The same test header() uses before writing annotations, so this xml:id appears exactly when
    // some <annot> points at it.
    if (annotations.detailType || annotations.intervalType || !annotations.forms.isEmpty()) {
        body_ += " xml:id=\"";
        body_ += id;
        body_ += '"';
    }
    if (!zoneId.empty()) {
        body_ += " facs=\"#";
        body_ += zoneId;
        body_ += '"';
    }
    const MeiTypeForm* form = nullptr;
    // A type the table lacks is still written, as a @label with its name, and recorded once in
    // missingForms_ for the warning. A form with an empty meiType also falls back to @label but is
    // not recorded.
    if (catalogue_.hasType(n.typeIndex)) {
        const QString name = catalogue_.neumeName(n.typeIndex);
        form = table_.formOf(name);
        if (form && !form->meiType.isEmpty())
            attribute(body_, "type", form->meiType);
        else
            attribute(body_, "label", name);
        if (!form)
            missingForms_.insert(name);
    }
    body_ += '>';

    // Per-note marks, read by note number 1 to kColumns; entry 0 is never read in the loop. Any
    // other detail kind gives all marks None.
    const auto marks = n.detailKind == DetailKind::NoteString ? marksFromDetailString(n.details.toText())
                                         : std::array<NoteMark, DetailsForm::kColumns + 1>{};
    // Searches from the last note down for the last rise, putting the quilisma on the note before
    // it. With relative positions ?, +, -, + on four notes, note 4 rises, so note 3 gets it. If no
    // note from 2 on rises, it stays on note 1.
    int quilismaNote = n.quilisma ? 1 : 0;
    if (n.quilisma) {
        for (int m = n.noteCount(); m >= 2; --m) {
            if (rises(n.note(m).relPos)) {
                quilismaNote = m - 1;
                break;
            }
        }
    }
    for (int m = 1; m <= n.noteCount(); ++m) {
        const Note& note = n.note(m);
        body_ += "<nc";
        // A mark with a pitch step gives @pname and @oct; any other non-zero mark is kept as a
        // one-character @label.
        if (const std::optional<int> step = pitchStep(note.mark)) {
            const PitchLetter letter = *letterAtStep(*step);
            body_ += " pname=\"";
            body_ += letter.pitchName;
            body_ += "\" oct=\"";
            appendNumber(body_, letter.octave);
            body_ += '"';
        } else if (note.mark != 0) {
            attribute(body_, "label", QString(QChar(static_cast<char16_t>(note.mark))));
        }
        const int relPos = vocabularyIndex(note.relPos);
        const bool known = relPos >= 0;
        // A relative position outside the table is counted for the warning, and the note gets no
        // @intm.
        if (!known)
            ++outsideRelPos_;
        if (known) {
            body_ += " intm=\"";
            body_ += kIntervals[static_cast<size_t>(relPos)].intm;
            body_ += '"';
        }
        const bool leap = known && kIntervals[static_cast<size_t>(relPos)].leap;
        const int length = vocabularyIndex(note.length);
        const bool knownLength = length >= 0;
        if (!knownLength)
            ++outsideLength_;
        const bool lengthToken = knownLength && note.length != NoteLength::Normal;
        // Leap and length share one @type, space-separated, so a long leap writes type="leap
        // long".
        if (leap || lengthToken) {
            body_ += " type=\"";
            if (leap)
                body_ += "leap";
            if (leap && lengthToken)
                body_ += ' ';
            if (lengthToken)
                body_ += lengthTokens()[static_cast<size_t>(length)];
            body_ += '"';
        }
        // Without a table form, the note has no drawn shape: no shape attributes and no oriscus,
        // strophicus or table quilisma.
        const MeiNoteShape drawn = form ? form->note(m) : MeiNoteShape{};
        shape(drawn);
        // Notes beyond the detail form's columns carry no mark.
        const NoteMark mark = m <= DetailsForm::kColumns ? marks[static_cast<size_t>(m)]
                                                         : NoteMark::None;
        const bool liquescent = n.liquescent && m == n.noteCount();
        const bool quilisma = m == quilismaNote;
        // Detail code 3 puts an episema on every note; codes 1 and 2 put their letter on the first
        // note only.
        const bool episema = (isCode && code == 3) || mark == NoteMark::Epi;
        const bool letterC = mark == NoteMark::C || (m == 1 && isCode && code == 1);
        const bool letterT = mark == NoteMark::T || (m == 1 && isCode && code == 2);
        // A note with no child element is closed as an empty element.
        if (!liquescent && !quilisma && !episema && !letterC && !letterT && !drawn.oriscus &&
            !drawn.strophicus && !drawn.quilisma) {
            body_ += "/>";
            continue;
        }
        body_ += '>';
        if (drawn.oriscus)
            body_ += "<oriscus/>";
        if (drawn.strophicus)
            body_ += "<strophicus/>";
        if (drawn.quilisma)
            body_ += "<quilisma/>";
        if (quilisma)
            body_ += "<quilisma/>";
        if (liquescent)
            body_ += "<liquescent/>";
        if (episema)
            body_ += "<episema form=\"h\" place=\"above\"/>";
        if (letterC)
            body_ += "<signifLet place=\"above-right\">c</signifLet>";
        if (letterT)
            body_ += "<signifLet place=\"above-right\">t</signifLet>";
        body_ += "</nc>";
    }
    // A neume without notes keeps its plain detail itself.
    if (n.notes.empty() && isCode && code == 1)
        body_ += "<signifLet place=\"above-right\">c</signifLet>";
    if (n.notes.empty() && isCode && code == 2)
        body_ += "<signifLet place=\"above-right\">t</signifLet>";
    if (n.notes.empty() && isCode && code == 3)
        body_ += "<episema form=\"h\" place=\"above\"/>";
    body_ += "</neume>";
}

}  // namespace

// Each call builds a fresh writer, so the counters and missing types start from zero for every
// export.
MeiExport exportMei(const std::vector<MeiChant>& chants, const NeumeCatalogue& catalogue,
                    const MeiTable& table, const QString& title, const QString& imageFolder) {
    return MeiWriter(catalogue, table, imageFolder).write(chants, title);
}

}  // namespace chant
