#include "interchange/mei_writer.h"

#include "catalogue/neume_catalogue.h"
#include "details/details_form.h"
#include "interchange/gabc_staff.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <array>

namespace chant {

namespace {

// MEI's @intm for each relative position, indexed as relPosNames(), and whether MEI's
// value loses that it is a leap.
struct MeiInterval {
    const char* intm;
    bool leap;
};
constexpr std::array<MeiInterval, 10> kIntervals{{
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

bool rises(qint16 relPos) {
    const QString symbol = relPosSymbol(relPos);
    return symbol == QLatin1String("+") || symbol == QLatin1String("?+") ||
           symbol == QLatin1String("++") || symbol == QLatin1String(".5+");
}

bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

class MeiWriter {
public:
    MeiWriter(const NeumeCatalogue& catalogue) : catalogue_(catalogue) {}

    MeiExport write(const std::vector<MeiChant>& chants, const QString& title);

private:
    // Text as XML character data (or an attribute value), with every character XML
    // cannot hold replaced by U+FFFD and counted.
    void text(QByteArray& out, const QString& s, bool attribute = false);
    void attribute(QByteArray& out, const char* name, const QString& value) {
        out += ' ';
        out += name;
        out += "=\"";
        text(out, value, true);
        out += '"';
    }
    void chant(const MeiChant& c);
    void syllable(const Syllable& s, size_t index, int chantNumber);
    void neume(const Neume& n, const QByteArray& id);
    void annotate(const QByteArray& id, const char* type, const QString& what);

    const NeumeCatalogue& catalogue_;
    QByteArray body_;
    QByteArray works_;
    QByteArray annots_;
    int replaced_ = 0;
    int outsideRelPos_ = 0;
    int outsideLength_ = 0;
    int typeNamesChanged_ = 0;
};

void MeiWriter::text(QByteArray& out, const QString& s, bool attribute) {
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '"':
            out += attribute ? "&quot;" : "\"";
            continue;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            continue;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            continue;
        case '\r':
            out += "&#13;";
            continue;
        default:
            break;
        }
        if (!isXmlChar(c)) {
            c = 0xFFFD;
            ++replaced_;
        }
        appendUtf8(out, c);
    }
}

void MeiWriter::annotate(const QByteArray& id, const char* type, const QString& what) {
    annots_ += "        <annot type=\"";
    annots_ += type;
    annots_ += "\" plist=\"#" + id + "\">";
    text(annots_, what);
    annots_ += "</annot>\n";
}

MeiExport MeiWriter::write(const std::vector<MeiChant>& chants, const QString& title) {
    body_.reserve(static_cast<qsizetype>(chants.size()) * 4096);
    for (const MeiChant& c : chants)
        chant(c);

    QByteArray out;
    out.reserve(body_.size() + works_.size() + annots_.size() + 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mei xmlns=\"http://www.music-encoding.org/ns/mei\" meiversion=\"5.0\">\n"
           "  <meiHead>\n"
           "    <fileDesc>\n"
           "      <titleStmt>\n"
           "        <title>";
    text(out, title);
    out += "</title>\n"
           "      </titleStmt>\n"
           "      <pubStmt/>\n";
    if (!annots_.isEmpty()) {
        out += "      <notesStmt>\n";
        out += annots_;
        out += "      </notesStmt>\n";
    }
    out += "    </fileDesc>\n";
    if (!works_.isEmpty()) {
        out += "    <workList>\n";
        out += works_;
        out += "    </workList>\n";
    }
    out += "  </meiHead>\n"
           "  <music>\n"
           "    <body>\n";
    out += body_;
    out += "    </body>\n"
           "  </music>\n"
           "</mei>\n";

    MeiExport result;
    result.text = std::move(out);
    if (replaced_ > 0)
        result.warnings.append(QStringLiteral("%1 character%2 that XML cannot hold (control "
                                              "characters) written as U+FFFD")
                                   .arg(replaced_)
                                   .arg(replaced_ == 1 ? QString() : QStringLiteral("s")));
    if (outsideRelPos_ > 0)
        result.warnings.append(QStringLiteral("%1 note%2 with a relative position outside the "
                                              "ten symbols written without @intm")
                                   .arg(outsideRelPos_)
                                   .arg(outsideRelPos_ == 1 ? QString() : QStringLiteral("s")));
    if (outsideLength_ > 0)
        result.warnings.append(QStringLiteral("%1 note%2 with a length outside Normal, Long and "
                                              "Short written as Normal")
                                   .arg(outsideLength_)
                                   .arg(outsideLength_ == 1 ? QString() : QStringLiteral("s")));
    if (typeNamesChanged_ > 0)
        result.warnings.append(QStringLiteral("%1 neume type name%2 with spaces written with "
                                              "\"_\" in @type (the name is in @label)")
                                   .arg(typeNamesChanged_)
                                   .arg(typeNamesChanged_ == 1 ? QString() : QStringLiteral("s")));
    return result;
}

void MeiWriter::chant(const MeiChant& c) {
    const Chant& chant = *c.chant;
    const QByteArray number = QByteArray::number(c.number);
    works_ += "      <work xml:id=\"chant" + number + "\">\n        <title>";
    text(works_, chant.fullName);
    works_ += "</title>\n      </work>\n";

    const GabcClef clef = planStaff(chant).clef;
    body_ += "      <mdiv xml:id=\"m" + number + "\" n=\"" + number + "\"";
    attribute(body_, "label", chant.shortName);
    body_ += " decls=\"#chant" + number + "\">\n"
             "        <score>\n"
             "          <scoreDef>\n"
             "            <staffGrp>\n"
             "              <staffDef n=\"1\" lines=\"4\" notationtype=\"neume\" clef.shape=\"";
    body_ += clef.shape == 'f' ? "F" : "C";
    body_ += "\" clef.line=\"" + QByteArray::number(clef.line) + "\"/>\n"
             "            </staffGrp>\n"
             "          </scoreDef>\n"
             "          <section>\n"
             "            <staff n=\"1\">\n"
             "              <layer n=\"1\">\n";
    for (size_t s = 0; s < chant.syllables.size(); ++s)
        syllable(chant.syllables[s], s, c.number);
    body_ += "                <divLine form=\"finalis\"/>\n"
             "              </layer>\n"
             "            </staff>\n"
             "          </section>\n"
             "        </score>\n"
             "      </mdiv>\n";
}

void MeiWriter::syllable(const Syllable& s, size_t index, int chantNumber) {
    const char* flags = s.verse && s.phrase ? "verse phrase"
                        : s.verse           ? "verse"
                        : s.phrase          ? "phrase"
                                            : nullptr;
    if (flags && index > 0) {
        body_ += "                <divLine form=\"";
        body_ += s.verse ? "maior" : "minima";
        body_ += "\"/>\n";
    }
    body_ += "                <syllable";
    if (flags) {
        body_ += " type=\"";
        body_ += flags;
        body_ += '"';
    }
    body_ += "><syl>";
    text(body_, s.text);
    body_ += "</syl>";
    for (size_t n = 0; n < s.neumes.size(); ++n) {
        const QByteArray id = 'c' + QByteArray::number(chantNumber) + 's' +
                              QByteArray::number(index + 1) + 'n' + QByteArray::number(n + 1);
        neume(s.neumes[n], id);
    }
    body_ += "</syllable>\n";
}

void MeiWriter::neume(const Neume& n, const QByteArray& id) {
    const bool isCode = n.detailKind <= 0 && !n.details.isText();
    const int code = isCode ? n.details.toInt() : 0;
    QString label;
    if (isCode && code == 4)
        label = QStringLiteral("long");
    else if (isCode && code >= 5)
        label = catalogue_.detailName(code - 4, n.typeIndex);
    else if (n.detailKind == 1)
        label = n.details.toText();
    const bool freeDetails = !isCode && n.detailKind != 1 && !n.details.toText().isEmpty();
    const bool intervals = !n.intervals.isEmpty();

    body_ += "<neume";
    if (freeDetails || intervals)
        body_ += " xml:id=\"" + id + '"';
    if (catalogue_.hasType(n.typeIndex)) {
        const QString name = catalogue_.neumeName(n.typeIndex);
        QString token = name;
        for (QChar& ch : token) {
            if (ch.isSpace())
                ch = QLatin1Char('_');
        }
        if (token != name) {
            ++typeNamesChanged_;
            label = label.isEmpty() ? name : name + QLatin1Char(' ') + label;
        }
        attribute(body_, "type", token);
    }
    if (!label.isEmpty())
        attribute(body_, "label", label);
    if (!n.notes.empty()) {
        const qint16 first = n.notes.front().relPos;
        if (first >= 0 && first < static_cast<int>(kIntervals.size())) {
            body_ += " intm=\"";
            body_ += kIntervals[static_cast<size_t>(first)].intm;
            body_ += '"';
        }
    }
    body_ += '>';
    if (freeDetails)
        annotate(id, "details", n.details.toText());
    if (intervals)
        annotate(id, "intervals", n.intervals);

    const auto marks = n.detailKind == 1 ? marksFromDetailString(n.details.toText())
                                         : std::array<NoteMark, DetailsForm::kColumns + 1>{};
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
        if (const std::optional<int> step = pitchStep(note.mark)) {
            const PitchLetter letter = *letterAtStep(*step);
            body_ += " pname=\"";
            body_ += letter.pitchName;
            body_ += "\" oct=\"" + QByteArray::number(letter.octave) + '"';
        } else if (note.mark != 0) {
            attribute(body_, "label", QString(QChar(static_cast<char16_t>(note.mark))));
        }
        const bool known = note.relPos >= 0 && note.relPos < static_cast<int>(kIntervals.size());
        if (!known)
            ++outsideRelPos_;
        if (m > 1 && known) {
            body_ += " intm=\"";
            body_ += kIntervals[static_cast<size_t>(note.relPos)].intm;
            body_ += '"';
        }
        const bool leap = known && kIntervals[static_cast<size_t>(note.relPos)].leap;
        const QString length = lengthWord(note.length);
        if (length.isEmpty())
            ++outsideLength_;
        const bool lengthToken = !length.isEmpty() && note.length != 0;
        if (leap || lengthToken) {
            body_ += " type=\"";
            if (leap)
                body_ += "leap";
            if (leap && lengthToken)
                body_ += ' ';
            if (lengthToken)
                body_ += length.toLower().toLatin1();
            body_ += '"';
        }
        const NoteMark mark = m <= DetailsForm::kColumns ? marks[static_cast<size_t>(m)]
                                                         : NoteMark::None;
        const bool liquescent = n.liquescent && m == n.noteCount();
        const bool quilisma = m == quilismaNote;
        const bool episema = (isCode && code == 3) || mark == NoteMark::Epi;
        const bool letterC = mark == NoteMark::C;
        const bool letterT = mark == NoteMark::T;
        if (!liquescent && !quilisma && !episema && !letterC && !letterT) {
            body_ += "/>";
            continue;
        }
        body_ += '>';
        if (liquescent)
            body_ += "<liquescent/>";
        if (quilisma)
            body_ += "<quilisma/>";
        if (episema)
            body_ += "<episema/>";
        if (letterC)
            body_ += "<signifLet>c</signifLet>";
        if (letterT)
            body_ += "<signifLet>t</signifLet>";
        body_ += "</nc>";
    }
    if (isCode && code == 1)
        body_ += "<signifLet>c</signifLet>";
    if (isCode && code == 2)
        body_ += "<signifLet>t</signifLet>";
    body_ += "</neume>";
}

}  // namespace

MeiExport exportMei(const std::vector<MeiChant>& chants, const NeumeCatalogue& catalogue,
                    const QString& title) {
    return MeiWriter(catalogue).write(chants, title);
}

}  // namespace chant
