// The manual is written in Markdown. Its links to a heading ("#the-entry-line") use the
// names a Markdown page on the web gives its headings; Qt's Markdown reader names none,
// so the help names them itself once a page is read.
#pragma once

#include <QString>

class QTextDocument;

namespace chant::helppage {

// A heading's anchor: its text in lower case, spaces made hyphens, and every character
// but letters, digits, hyphens and underscores left out ("GABC, NABC and MEI" gives
// "gabc-nabc-and-mei").
QString headingAnchor(const QString& heading);

// Gives every heading of the document its anchor; a name already given gets "-1", "-2"...
// in the order of the page, as on the web.
void nameHeadings(QTextDocument& document);

}  // namespace chant::helppage
