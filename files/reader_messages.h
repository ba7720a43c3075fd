// The chant reader's messages about names and symbols it could not find ("Bad neume name",
// "Bad details", "Bad relpos", "Bad long"), each with the line of its item; reading goes
// on after each. A file may hold millions of bad items: ReaderMessages keeps the first
// few hundred and only counts the rest.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace chant {

struct ReaderMessage {
    QString text;
    int line = 0;

    // A sink that wants only the text may take a QString.
    operator const QString&() const { return text; }
};

using ReaderMessageSink = std::function<void(const ReaderMessage& message)>;

// Messages kept of one file; the rest are counted.
inline constexpr int kKeptReaderMessages = 200;

class ReaderMessages {
public:
    void add(const ReaderMessage& message) {
        if (kept_.size() < static_cast<size_t>(kKeptReaderMessages))
            kept_.push_back(message);
        ++count_;
    }
    // A sink that adds to these messages; valid while they live.
    ReaderMessageSink sink() {
        return [this](const ReaderMessage& message) { add(message); };
    }

    // The first messages, at most kKeptReaderMessages of them.
    const std::vector<ReaderMessage>& kept() const { return kept_; }
    // Every message, the kept ones and the others.
    qint64 count() const { return count_; }
    qint64 notKept() const { return count_ - static_cast<qint64>(kept_.size()); }
    bool isEmpty() const { return count_ == 0; }

private:
    std::vector<ReaderMessage> kept_;
    qint64 count_ = 0;
};

}  // namespace chant
