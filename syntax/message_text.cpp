/*
 * Makes a file's text fit one message line: cut to kMaxShownCharacters UTF-16 units without
 * splitting a surrogate pair, controls and invisible or directional characters escaped, and "…"
 * added when cut.
 */
#include "syntax/message_text.h"

namespace chant {

namespace {

bool isInvisibleOrDirectional(char16_t c) {
    return c == 0x061C || c == 0x200B || (c >= 0x200E && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

// Upper-case hex padded to `digits`: 0x1B with 2 gives "1B", 0x200E with 4 gives "200E".
QString hex(char16_t c, int digits) {
    return QString::number(c, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

}  // namespace

QString shownText(QStringView text) {
    qsizetype end = text.size();
    bool cut = false;
    // With 45 units and a high surrogate at unit 39, end drops to 39, so 39 units are shown, then
    // "…".
    if (end > kMaxShownCharacters) {
        end = kMaxShownCharacters;
        // A character of two UTF-16 units stays whole.
        if (text.at(end - 1).isHighSurrogate())
            --end;
        cut = true;
    }
    QString shown;
    shown.reserve(end + 8);
    // Units, not characters, are walked; a kept pair's surrogates pass through unchanged.
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            shown += QLatin1String("\\x") + hex(c, 2);
        else if (isInvisibleOrDirectional(c))
            shown += QLatin1String("\\u{") + hex(c, 4) + QLatin1Char('}');
        else
            shown += QChar(c);
    }
    if (cut)
        shown += QChar(0x2026);
    return shown;
}

}  // namespace chant
