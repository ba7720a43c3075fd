// Bounds that QXmlStreamReader does not keep by itself. It compares each attribute of an
// element with every one before it, and looks each prefix up among the namespace
// declarations in scope one by one: an element of a million attributes, or a million
// declarations, would keep it busy for hours. The bytes are looked over once, before they
// are parsed, for elements with more attributes than any real file has.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace chant {

// The most attributes one element may have; the most namespace declarations in scope.
inline constexpr int kMaxXmlAttributes = 64;
inline constexpr int kMaxXmlNamespaces = 64;

struct XmlBoundsProblem {
    int line = 0;
    QString what;
};

// The first place where `data` passes one of the bounds, or nothing. Comments, CDATA
// sections, processing instructions and the document type are passed over; what is not
// well-formed is left for the parser to say.
std::optional<XmlBoundsProblem> checkXmlBounds(QByteArrayView data);

}  // namespace chant
