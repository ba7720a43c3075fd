// Reading ".cht" chant files.
//
// The reader is strict: an item missing or of the wrong kind, or a count out of range,
// stops it with one ReadError naming the file, the line and what was expected. Names it
// cannot find in the catalogue (a type, a detail, a relative position, a length word)
// are reported through the message sink and reading goes on. Counts read from the file
// only reserve room for as many elements as the bytes left could possibly hold.
#include "files/chant_file.h"

#include "catalogue/neume_catalogue.h"
#include "syntax/file_text_source.h"
#include "syntax/item_reader.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace chant {

namespace {

struct ChantFileTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::ChantFile)
};

// Fewest items an element takes in a file: a note 2, a neume 8, a syllable 4, a chant 3
// plus its first syllable.
constexpr int kItemsPerNote = 2;
constexpr int kItemsPerNeume = 8;
constexpr int kItemsPerSyllable = 4;
constexpr int kItemsPerChant = 3 + kItemsPerSyllable;

// Room for `count` elements, but never for more than the rest of the file can hold:
// every item but the last takes at least one byte.
size_t capacityFor(int count, qsizetype remainingBytes, int itemsPerElement) {
    const qsizetype fit = (remainingBytes + 1) / itemsPerElement;
    return static_cast<size_t>(std::min<qsizetype>(count, fit));
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The first character of UTF-8 text as a 16-bit character code; a character beyond
// 16 bits becomes U+FFFD, the replacement character.
qint16 firstCharacterCode(std::string_view utf8) {
    const QString text = ItemReader::toQString(utf8.substr(0, std::min<size_t>(4, utf8.size())));
    if (text.isEmpty())
        return 0;
    const char16_t c = text.at(0).unicode();
    if (QChar::isSurrogate(c))
        return static_cast<qint16>(0xFFFD);
    return static_cast<qint16>(c);
}

// A hash of a short text (FNV-1a): item texts are a few bytes long, and this costs a
// multiplication a byte.
size_t hashOf(std::string_view text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return static_cast<size_t>(h);
}

// A text of up to eight bytes as one number (its bytes from the lowest up).
std::uint64_t packedBytes(std::string_view text) {
    std::uint64_t key = 0;
    for (size_t i = 0; i < text.size(); ++i)
        key |= std::uint64_t(static_cast<unsigned char>(text[i])) << (8 * i);
    return key;
}

// The index of a word in a small vocabulary of short words (relative positions, lengths):
// a word of up to eight bytes is kept as one number, found through a small table by its
// number, so that a lookup compares numbers; longer words are compared as texts.
class Vocabulary {
public:
    explicit Vocabulary(const QStringList& words) {
        size_t slotCount = 16;
        while (slotCount < 2 * static_cast<size_t>(words.size()))
            slotCount *= 2;
        slots_.assign(slotCount, Slot{});
        for (qsizetype w = 0; w < words.size(); ++w) {
            const QByteArray utf8 = words.at(w).toUtf8();
            const std::string_view view(utf8.constData(), static_cast<size_t>(utf8.size()));
            if (view.size() > 8) {
                long_.emplace_back(std::string(view), static_cast<int>(w));
                continue;
            }
            const std::uint64_t key = packedBytes(view);
            size_t i = slotOf(key);
            while (slots_[i].index >= 0 &&
                   !(slots_[i].key == key && slots_[i].size == view.size()))
                i = (i + 1) & (slots_.size() - 1);
            if (slots_[i].index < 0)  // the first of equal words wins
                slots_[i] = Slot{key, view.size(), static_cast<int>(w)};
        }
    }
    // The index of `text`, or -1.
    int find(std::string_view text) const {
        if (text.size() <= 8) {
            const std::uint64_t key = packedBytes(text);
            for (size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
                const Slot& slot = slots_[i];
                if (slot.index < 0 || (slot.key == key && slot.size == text.size()))
                    return slot.index;
            }
        }
        for (const auto& [word, index] : long_) {
            if (word == text)
                return index;
        }
        return -1;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        size_t size = 0;
        int index = -1;  // -1: an empty slot
    };
    size_t slotOf(std::uint64_t key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & (slots_.size() - 1);
    }
    std::vector<Slot> slots_;
    std::vector<std::pair<std::string, int>> long_;
};

// The catalogue's names as UTF-8, for looking up items without making texts of them.
class NameIndex {
public:
    explicit NameIndex(const NeumeCatalogue& catalogue)
        : typeCount_(catalogue.neumeTypeCount), relPos_(relPosNames()),
          lengths_(lengthNames()) {
        names_.reserve(static_cast<size_t>(typeCount_) + 1);
        details_.resize(static_cast<size_t>(typeCount_) + 1);
        for (int t = 0; t <= typeCount_; ++t) {
            names_.push_back(catalogue.neumeName(t).toUtf8());
            for (int k = 1; k <= NeumeCatalogue::kMaxDetails; ++k)
                details_[static_cast<size_t>(t)][static_cast<size_t>(k)] =
                    catalogue.detailName(k, t).toUtf8();
        }
        // An open-addressed table of the type names, at most half full.
        size_t slotCount = 16;
        while (slotCount < 2 * static_cast<size_t>(typeCount_) + 2)
            slotCount *= 2;
        types_.assign(slotCount, TypeSlot{});
        for (int t = 1; t <= typeCount_; ++t) {
            const QByteArray& name = names_[static_cast<size_t>(t)];
            const std::string_view view(name.constData(), static_cast<size_t>(name.size()));
            size_t i = hashOf(view) & (slotCount - 1);
            while (types_[i].type != 0 && types_[i].name != view)
                i = (i + 1) & (slotCount - 1);
            if (types_[i].type == 0)  // the first type of a name wins
                types_[i] = TypeSlot{view, static_cast<qint16>(t)};
        }
    }

    // The type of a name, or 0.
    qint16 type(std::string_view name) const {
        const size_t mask = types_.size() - 1;
        for (size_t i = hashOf(name) & mask;; i = (i + 1) & mask) {
            const TypeSlot& slot = types_[i];
            if (slot.type == 0 || slot.name == name)
                return slot.type;
        }
    }
    // The detail code (k + 4) of the named detail k of type t, or 0.
    qint16 namedDetail(std::string_view name, int t) const {
        if (t < 1 || t > typeCount_)
            return 0;
        const auto& names = details_[static_cast<size_t>(t)];
        for (int k = 1; k <= NeumeCatalogue::kMaxDetails; ++k) {
            const QByteArray& candidate = names[static_cast<size_t>(k)];
            if (!candidate.isEmpty() && view(candidate) == name)
                return static_cast<qint16>(k + 4);
        }
        return 0;
    }
    int relPos(std::string_view symbol) const { return relPos_.find(symbol); }
    int length(std::string_view word) const { return lengths_.find(word); }

private:
    static std::string_view view(const QByteArray& bytes) {
        return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
    }

    struct TypeSlot {
        std::string_view name;
        qint16 type = 0;  // 0: an empty slot
    };

    int typeCount_;
    std::vector<QByteArray> names_;
    std::vector<std::array<QByteArray, NeumeCatalogue::kMaxDetails + 1>> details_;
    std::vector<TypeSlot> types_;
    Vocabulary relPos_;
    Vocabulary lengths_;
};

// Equal short texts read from one file share one buffer (Qt's implicit sharing: a text
// changed later gets its own copy). Chant texts repeat a great deal (syllables such as
// "e", "a", "le", interval and detail strings), and sharing them saves both the time and
// the memory of one allocation each.
class SharedTexts {
public:
    SharedTexts() : recent_(kRecentSlots) {}

    QString text(std::string_view utf8) {
        if (utf8.empty())
            return QString();
        if (utf8.size() > kLongestShared)
            return ItemReader::toQString(utf8);
        if (utf8.size() <= 8) {
            // Most texts are this short: first the slot their bytes lead to.
            const std::uint64_t key = packedBytes(utf8);
            Recent& slot = recent_[static_cast<size_t>(
                ((key ^ utf8.size()) * 0x9E3779B97F4A7C15ULL) >> (64 - kRecentBits))];
            if (slot.size == utf8.size() && slot.key == key)
                return slot.text;
            slot = Recent{key, utf8.size(), sharedText(utf8)};
            return slot.text;
        }
        return sharedText(utf8);
    }

private:
    static constexpr size_t kLongestShared = 24;
    static constexpr size_t kMostShared = 16384;
    static constexpr int kRecentBits = 10;
    static constexpr size_t kRecentSlots = size_t(1) << kRecentBits;

    QString sharedText(std::string_view utf8) {
        const auto it = texts_.find(utf8);
        if (it != texts_.end())
            return it->second;
        QString text = ItemReader::toQString(utf8);
        if (texts_.size() < kMostShared)
            texts_.emplace(std::string(utf8), text);
        return text;
    }
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return hashOf(text); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts_;
    // The short texts met last, one in each slot.
    struct Recent {
        std::uint64_t key = 0;
        size_t size = 0;  // 0: an empty slot (empty texts never come here)
        QString text;
    };
    std::vector<Recent> recent_;
};

// Messages given to the sink while a file is read, and how many of them a second reading
// (as Windows-1252) passes over: they came before any byte beyond ASCII, so it makes the
// same ones again.
struct MessageCount {
    int delivered = 0;
    int toSkip = 0;
};

class ChantParser {
public:
    ChantParser(ItemReader& in, const NeumeCatalogue& catalogue, const ReaderMessageSink& sink,
                MessageCount& count)
        : in_(in), names_(catalogue), sink_(sink), count_(count) {
        in_.setContext([this] { return where(); });
    }

    std::vector<Chant> readAll(size_t alreadyLoaded) {
        const int countLine = in_.line();
        const int count = in_.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "number of chants"),
                                          0, kMaxCount);
        if (alreadyLoaded + static_cast<size_t>(count) > static_cast<size_t>(kMaxCount))
            in_.fail(countLine,
                     ChantFileTexts::tr("the file holds %1 chants; with the %2 chants already "
                                        "loaded that would be more than %3")
                         .arg(count)
                         .arg(alreadyLoaded)
                         .arg(kMaxCount));
        std::vector<Chant> chants;
        chants.reserve(capacityFor(count, in_.remainingBytes(), kItemsPerChant));
        for (chant_ = 1; chant_ <= count; ++chant_) {
            chants.emplace_back();
            readChant(chants.back());
        }
        chant_ = 0;
        // Blank lines may follow; anything else means the count was wrong.
        in_.expectEnd(
            ChantFileTexts::tr("expected the end of the file after its %1 chants").arg(count));
        return chants;
    }

private:
    QString where() const {
        QStringList parts;
        if (chant_ > 0)
            parts << ChantFileTexts::tr("chant %1").arg(chant_);
        if (syllable_ > 0)
            parts << ChantFileTexts::tr("syllable %1").arg(syllable_);
        if (neume_ > 0)
            parts << ChantFileTexts::tr("neume %1").arg(neume_);
        if (note_ > 0)
            parts << ChantFileTexts::tr("note %1").arg(note_);
        return parts.join(QStringLiteral(", "));
    }

    // A message is given only once what was read can no longer be read otherwise: after a
    // byte beyond ASCII, the rest of the file is checked as UTF-8 first.
    void message(const char* text, int line) {
        if (!sink_)
            return;
        if (in_.encodingUnsettled())
            in_.settleEncoding();
        if (count_.toSkip > 0) {
            --count_.toSkip;
            return;
        }
        ++count_.delivered;
        sink_(ReaderMessage{ChantFileTexts::tr(text), line});
    }

    void readChant(Chant& chant) {
        chant.fullName =
            in_.readText(QT_TRANSLATE_NOOP("chant::ItemNames", "full name of the chant"));
        chant.shortName =
            in_.readText(QT_TRANSLATE_NOOP("chant::ItemNames", "short name of the chant"));
        const int count = in_.readInteger(
            QT_TRANSLATE_NOOP("chant::ItemNames", "number of syllables"), 1, kMaxCount);
        chant.syllables.reserve(capacityFor(count, in_.remainingBytes(), kItemsPerSyllable));
        for (syllable_ = 1; syllable_ <= count; ++syllable_) {
            chant.syllables.emplace_back();
            readSyllable(chant.syllables.back());
        }
        syllable_ = 0;
        chant.notesPrepared = false;
    }

    void readSyllable(Syllable& syllable) {
        syllable.text =
            texts_.text(in_.next(QT_TRANSLATE_NOOP("chant::ItemNames", "syllable text")).text);
        syllable.verse = in_.readFlag(QT_TRANSLATE_NOOP("chant::ItemNames", "verse flag"));
        syllable.phrase = in_.readFlag(QT_TRANSLATE_NOOP("chant::ItemNames", "phrase flag"));
        const int count = in_.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "number of neumes"),
                                          0, kMaxCount);
        syllable.neumes.reserve(capacityFor(count, in_.remainingBytes(), kItemsPerNeume));
        for (neume_ = 1; neume_ <= count; ++neume_) {
            syllable.neumes.emplace_back();
            readNeume(syllable.neumes.back());
        }
        neume_ = 0;
    }

    void readNeume(Neume& neume) {
        const ItemReader::Item name =
            in_.next(QT_TRANSLATE_NOOP("chant::ItemNames", "neume type name"));
        neume.typeIndex = names_.type(name.text);
        // "" is a neume whose type is not chosen yet, as the writer writes it.
        if (neume.typeIndex == 0 && !name.text.empty())
            message(QT_TRANSLATE_NOOP("chant::ChantFile", "Bad neume name"), name.line);
        neume.liquescent = in_.readFlag(QT_TRANSLATE_NOOP("chant::ItemNames", "liquescent flag"));
        neume.quilisma = in_.readFlag(QT_TRANSLATE_NOOP("chant::ItemNames", "quilisma flag"));
        neume.detailKind = detailKindFromStored(static_cast<qint16>(
            in_.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "detail kind"), -32768, 32767)));
        const ItemReader::Item details = in_.next(QT_TRANSLATE_NOOP("chant::ItemNames", "details"));
        if (holdsDetailCode(neume.detailKind))
            neume.details = detailCode(details, neume.typeIndex);
        else
            neume.details = taggedValue(details);
        neume.intervalKind = intervalKindFromStored(static_cast<qint16>(in_.readInteger(
            QT_TRANSLATE_NOOP("chant::ItemNames", "interval kind"), -32768, 32767)));
        neume.intervals =
            texts_.text(in_.next(QT_TRANSLATE_NOOP("chant::ItemNames", "intervals")).text);
        const int count =
            in_.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "number of notes"), 0, kMaxCount);
        neume.notes.reserve(capacityFor(count, in_.remainingBytes(), kItemsPerNote));
        for (note_ = 1; note_ <= count; ++note_) {
            neume.notes.emplace_back();
            readNote(neume.notes.back());
        }
        note_ = 0;
    }

    // A detail code written as a text: a plain-detail letter (spaces around it do not
    // count) or the name of a named detail of the neume's type (spaces count).
    TaggedValue detailCode(const ItemReader::Item& item, int typeIndex) {
        static constexpr std::array<std::string_view, 5> kPlain{"", "c", "t", "e", "l"};
        const std::string_view text = item.text;
        const std::string_view trimmed = trimSpaces(text);
        for (size_t code = 0; code < kPlain.size(); ++code) {
            if (trimmed == kPlain[code])
                return TaggedValue::integer(static_cast<qint16>(code));
        }
        const qint16 named = names_.namedDetail(text, typeIndex);
        if (named > 0)
            return TaggedValue::integer(named);
        message(QT_TRANSLATE_NOOP("chant::ChantFile", "Bad details"), item.line);
        return TaggedValue();
    }

    // A quoted item is a text, an empty item is empty, an unquoted number an integer.
    TaggedValue taggedValue(const ItemReader::Item& item) {
        if (item.quoted)
            return TaggedValue::text(texts_.text(item.text));
        if (item.text.empty())
            return TaggedValue();
        int value = 0;
        bool outOfRange = false;
        if (ItemReader::parseInteger(item.text, value, outOfRange) && !outOfRange &&
            value >= -32768 && value <= 32767)
            return TaggedValue::integer(static_cast<qint16>(value));
        return TaggedValue::text(ItemReader::toQString(item.text));
    }

    void readNote(Note& note) {
        const ItemReader::Item symbol =
            in_.next(QT_TRANSLATE_NOOP("chant::ItemNames", "relative position"));
        const int relPos = names_.relPos(symbol.text);
        if (relPos < 0)
            message(QT_TRANSLATE_NOOP("chant::ChantFile", "Bad relpos"), symbol.line);
        note.relPos = relPosAt(std::max(relPos, 0));

        // The length word, then after the first space the mark character, if any.
        const ItemReader::Item lengthItem =
            in_.next(QT_TRANSLATE_NOOP("chant::ItemNames", "length"));
        const std::string_view line = lengthItem.text;
        size_t space = 0;
        while (space < line.size() && line[space] != ' ')
            ++space;
        const int length = names_.length(line.substr(0, space));
        if (length < 0)
            message(QT_TRANSLATE_NOOP("chant::ChantFile", "Bad long"), lengthItem.line);
        note.length = noteLengthAt(std::max(length, 0));
        note.mark = space == line.size() ? qint16(0) : firstCharacterCode(line.substr(space + 1));
    }

    ItemReader& in_;
    NameIndex names_;
    SharedTexts texts_;
    const ReaderMessageSink& sink_;
    MessageCount& count_;
    int chant_ = 0;
    int syllable_ = 0;
    int neume_ = 0;
    int note_ = 0;
};

}  // namespace

namespace {

// The chants of `source`, appended to `chants` only when all were read. The text is read
// as UTF-8, checked as it is read; when it turns out not to be UTF-8, it is read once more
// from its start as Windows-1252.
bool parseFrom(TextSource& source, const QString& fileName, const NeumeCatalogue& catalogue,
               size_t alreadyLoaded, std::vector<Chant>& chants,
               const ReaderMessageSink& messages, ReadError* error, TextDecoding* decoding) {
    TextDecoding how;
    MessageCount count;
    while (true) {
        count.toSkip = count.delivered;
        try {
            ItemReader in(source, fileName, how);
            ChantParser parser(in, catalogue, messages, count);
            std::vector<Chant> read;
            try {
                read = parser.readAll(alreadyLoaded);
            } catch (const ReadFailure&) {
                // The error stands once the text is known to be what it was read as.
                in.settleEncoding();
                throw;
            }
            in.setContext({});
            chants.reserve(chants.size() + read.size());
            std::move(read.begin(), read.end(), std::back_inserter(chants));
            if (decoding)
                *decoding = how;
            return true;
        } catch (const TextNotUtf8& notUtf8) {
            how = TextDecoding{true, notUtf8.line};
        } catch (const ReadFailure& failure) {
            if (error)
                *error = failure.error;
            if (decoding)
                *decoding = how;
            return false;
        }
    }
}

}  // namespace

bool parseChants(const QByteArray& data, const QString& fileName,
                 const NeumeCatalogue& catalogue, std::vector<Chant>& chants,
                 const ReaderMessageSink& messages, ReadError* error, TextDecoding* decoding) {
    MemoryTextSource source(data);
    return parseFrom(source, fileName, catalogue, chants.size(), chants, messages, error,
                     decoding);
}

bool parseChants(TextSource& source, const QString& fileName, const NeumeCatalogue& catalogue,
                 std::vector<Chant>& chants, const ReaderMessageSink& messages,
                 ReadError* error, TextDecoding* decoding) {
    return parseFrom(source, fileName, catalogue, chants.size(), chants, messages, error,
                     decoding);
}

bool readChantFile(const QString& path, const NeumeCatalogue& catalogue, size_t alreadyLoaded,
                   std::vector<Chant>& chants, const ReaderMessageSink& messages,
                   ReadError* error, TextDecoding* decoding) {
    FileTextSource source;
    if (!source.open(path, error))
        return false;
    return parseFrom(source, path, catalogue, alreadyLoaded, chants, messages, error, decoding);
}

bool readChantFile(const QString& path, const NeumeCatalogue& catalogue, ChantStore& store,
                   const ReaderMessageSink& messages, ReadError* error, TextDecoding* decoding) {
    std::vector<Chant> read;
    if (!readChantFile(path, catalogue, store.chants.size(), read, messages, error, decoding))
        return false;
    store.chants.reserve(store.chants.size() + read.size());
    std::move(read.begin(), read.end(), std::back_inserter(store.chants));
    if (store.chantCount() > 0)
        store.currentChant = 1;
    return true;
}

}  // namespace chant
