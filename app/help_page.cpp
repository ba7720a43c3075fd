/*
 * Gives the headings of a QTextDocument the anchor names that Markdown pages on the web use, so
 * that fragment links in the manual find them. headingAnchor turns one heading's text into a name.
 * nameHeadings goes through the blocks in order, names each heading that has text, and numbers
 * repeated names.
 */
#include "app/help_page.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace chant::helppage {

QString headingAnchor(const QString& heading) {
    QString anchor;
    anchor.reserve(heading.size());
    for (const QChar c : heading.trimmed()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            anchor += c.toLower();
        else if (c == u' ')
            anchor += u'-';
    }
    return anchor;
}

void nameHeadings(QTextDocument& document) {
    QHash<QString, int> taken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's length counts its closing separator, so a length of 1 means an empty heading,
        // which gets no name.
        if (block.blockFormat().headingLevel() == 0 || block.length() <= 1)
            continue;
        QString name = headingAnchor(block.text());
        const int before = taken.value(name, 0);
        taken[name] = before + 1;
        // Three headings all called "Notes" get the names notes, notes-1 and notes-2.
        if (before > 0)
            name += u'-' + QString::number(before);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({name});
        cursor.mergeCharFormat(anchor);
    }
}

}  // namespace chant::helppage
