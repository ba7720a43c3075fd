/*
 * Reads the MEI table's text into a MeiTable and looks up its entries. parseMeiTable checks that
 * the bytes are UTF-8 and strips '#' comments. It splits each line into words, making "type" lines
 * into MeiTypeForm entries (each word after the third is one note's shape) and "contour" lines
 * into MeiContour entries; the first bad line stops it, giving that line's number. It builds into
 * a local table and moves it out only on success. MeiTable keeps its types in a vector, indexed by
 * two hashes of positions, one by type name and one by MEI value.
 */
#include "interchange/mei_table.h"

#include "syntax/file_bytes.h"
#include "syntax/message_text.h"
#include "syntax/text_encoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace chant {

// Shapes are listed from note 1, so a form with two shapes returns a plain shape for m = 3, and
// also for m = 0 or a negative m.
MeiNoteShape MeiTypeForm::note(int m) const {
    return m >= 1 && m <= static_cast<int>(notes.size()) ? notes[static_cast<size_t>(m - 1)]
                                                         : MeiNoteShape{};
}

const MeiTypeForm* MeiTable::formOf(const QString& typeName) const {
    const auto it = byName_.constFind(typeName);
    // The pointer is into types_, which addType grows, so it should be kept only while no type is
    // added.
    return it == byName_.constEnd() ? nullptr : &types_[*it];
}

const MeiTypeForm* MeiTable::formOfMeiType(const QString& meiType) const {
    const auto it = byMeiType_.constFind(meiType);
    return it == byMeiType_.constEnd() ? nullptr : &types_[*it];
}

// Both hashes are checked before either is written, so a refused form leaves no partial entry. A
// form with an empty meiType is never put in byMeiType_, so any number of types may lack an MEI
// value.
bool MeiTable::addType(MeiTypeForm form) {
    if (byName_.contains(form.typeName) ||
        (!form.meiType.isEmpty() && byMeiType_.contains(form.meiType)))
        return false;
    // types_.size() before push_back is the index the form is about to take.
    byName_.insert(form.typeName, types_.size());
    if (!form.meiType.isEmpty())
        byMeiType_.insert(form.meiType, types_.size());
    types_.push_back(std::move(form));
    return true;
}

namespace {

struct MeiTableTexts {
    // Gives tr() the translation context chant::MeiTable for the messages below.
    Q_DECLARE_TR_FUNCTIONS(chant::MeiTable)
};

// The words of a line: separated by spaces, a word in double quotes may hold spaces.
bool splitWords(const QString& line, QStringList& words) {
    // A quoted word ends at the next quote even when text follows it directly: `"a b"c` gives "a
    // b" then "c". A quote that never closes fails, and "" gives an empty word.
    words.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        if (line.at(i) == QLatin1Char('"')) {
            const qsizetype end = line.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                return false;
            words.append(line.mid(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const qsizetype start = i;
            while (i < n && !line.at(i).isSpace())
                ++i;
            words.append(line.mid(start, i - start));
        }
    }
    return true;
}

bool oneOf(const QString& value, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed) {
        if (value == QLatin1String(a))
            return true;
    }
    return false;
}

const std::initializer_list<const char*> kDirections = {"n", "ne", "e", "se", "s", "sw", "w", "nw"};

// One note's shape from "tilt=n+con=g" or "."; "" on success, else what is wrong.
QString parseShape(const QString& word, MeiNoteShape& shape) {
    shape = {};
    // "." alone stands for a plain note, so a later note can be given a shape while an earlier one
    // keeps none.
    if (word == QLatin1String("."))
        return {};
    // Each part is a bare flag or key=value with a value from a fixed set: "tilt=n+con=g" sets
    // tilt "n" and con "g". A flag written with "=", or an unknown key or value, is an error. When
    // a key repeats, the last value wins.
    for (const QString& part : word.split(QLatin1Char('+'))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? part : part.left(eq);
        const QString value = eq < 0 ? QString() : part.mid(eq + 1);
        if (eq < 0 && key == QLatin1String("oriscus"))
            shape.oriscus = true;
        else if (eq < 0 && key == QLatin1String("strophicus"))
            shape.strophicus = true;
        else if (eq < 0 && key == QLatin1String("quilisma"))
            shape.quilisma = true;
        else if (key == QLatin1String("tilt") && oneOf(value, kDirections))
            shape.tilt = value;
        else if (key == QLatin1String("s-shape") && oneOf(value, {"n", "e", "s", "w"}))
            shape.sShape = value;
        else if (key == QLatin1String("con") && oneOf(value, {"g", "l", "e"}))
            shape.con = value;
        else if (key == QLatin1String("curve") && oneOf(value, {"a", "c"}))
            shape.curve = value;
        else
            return MeiTableTexts::tr(
                       "expected a note's shape (\".\", tilt=, con=, curve=, s-shape=, "
                       "oriscus, strophicus, quilisma joined by \"+\"), found \"%1\"")
                .arg(shownText(part));
    }
    return {};
}

}  // namespace

bool parseMeiTable(const QByteArray& data, const QString& fileName, MeiTable& table,
                   ReadError* error) {
    MeiTable result;
    auto fail = [&](int line, const QString& what) {
        if (error)
            *error = {fileName, line, what};
        return false;
    };
    if (!isValidUtf8(data)) {
        int line = 1;
        qsizetype start = 0;
        for (qsizetype end = 0; end <= data.size(); ++end) {
            if (end == data.size() || data[end] == '\n') {
                if (!isValidUtf8(QByteArrayView(data).sliced(start, end - start)))
                    break;
                ++line;
                start = end + 1;
            }
        }
        return fail(line, MeiTableTexts::tr("expected UTF-8 text"));
    }
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    QStringList words;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        QString line = lines.at(i);
        // The comment is cut off before splitting, so a '#' inside a quoted name also starts a
        // comment.
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        if (!splitWords(line, words))
            return fail(lineNumber, MeiTableTexts::tr("a name in double quotes does not end"));
        if (words.isEmpty())
            continue;
        if (words.at(0) == QLatin1String("type")) {
            if (words.size() < 3)
                return fail(lineNumber,
                            MeiTableTexts::tr("expected \"type NAME MEITYPE NOTE...\""));
            MeiTypeForm form;
            form.typeName = words.at(1);
            // "-" marks a type with no MEI value.
            form.meiType = words.at(2) == QLatin1String("-") ? QString() : words.at(2);
            form.line = lineNumber;
            for (qsizetype w = 3; w < words.size(); ++w) {
                MeiNoteShape shape;
                if (const QString problem = parseShape(words.at(w), shape); !problem.isEmpty())
                    return fail(lineNumber, problem);
                form.notes.push_back(shape);
            }
            // The name is copied because form is moved into addType before the message needs it.
            const QString name = form.typeName;
            if (!result.addType(std::move(form)))
                return fail(lineNumber,
                            MeiTableTexts::tr("type \"%1\" or its MEI value is given twice")
                                .arg(shownText(name)));
        } else if (words.at(0) == QLatin1String("contour")) {
            if (words.size() < 2)
                return fail(lineNumber, MeiTableTexts::tr("expected \"contour NAME DIRECTIONS\""));
            // The directions are joined without separators, so "contour X u d" stores "ud"; with
            // no directions it suits a one-note neume. Contours are not checked for duplicates and
            // keep their file order.
            MeiContour contour{words.at(1), {}};
            for (qsizetype w = 2; w < words.size(); ++w) {
                if (!oneOf(words.at(w), {"u", "d", "s"}))
                    return fail(lineNumber,
                                MeiTableTexts::tr("expected a direction u, d or s, found "
                                                  "\"%1\"")
                                    .arg(shownText(words.at(w))));
                contour.directions += words.at(w);
            }
            result.addContour(std::move(contour));
        } else {
            return fail(lineNumber,
                        MeiTableTexts::tr("expected \"type\" or \"contour\", found \"%1\"")
                            .arg(shownText(words.at(0))));
        }
    }
    table = std::move(result);
    return true;
}

QString meiTablePathFor(const QString& cataloguePath) {
    const QFileInfo info(cataloguePath);
    // completeBaseName drops only the last suffix: "/x/neumes.v2.dat" gives "/x/neumes.v2.mei".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".mei"));
}

bool loadMeiTableFor(const QString& cataloguePath, MeiTable& table, bool* found,
                     ReadError* error) {
    // The table is cleared first, so every return leaves it empty unless parsing succeeds.
    table = MeiTable();
    const QString path = meiTablePathFor(cataloguePath);
    if (found)
        *found = false;
    // A link that leads nowhere (or round in a loop) is a table that cannot be read, not a
    // missing one.
    struct stat info {};
    // Any failure of lstat, not only a missing file, counts as no table. An empty catalogue path
    // also means no table, with result true.
    if (cataloguePath.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    if (found)
        *found = true;
    QByteArray data;
    // The limit is 1 << 20 = 1,048,576 bytes.
    if (!readFileBytes(path, data, error, 1 << 20))
        return false;
    return parseMeiTable(data, path, table, error);
}

}  // namespace chant
