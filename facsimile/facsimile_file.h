// The facsimile file: the manuscript pages of a collection's chants and the zones that tie
// their syllables and neumes to places on them. It lies beside the chant file, with the
// same name and the extension ".facsimile" (kyrie.cht, kyrie.facsimile), so that the chant
// file keeps its format. Its lines:
//
//   chant-entry facsimile 1
//   chant 2
//   manifest "https://example.org/iiif/csg-0359/manifest.json"
//   page "images/csg-0359_012.jpg" 6000 8000 "p. 12"
//   zone 1 812 1405 240 180 syllable 3
//   zone 1 830 1410 90 120 neume 3 2
//
// `chant N` starts the part of chant N (1-based, in the order of the chant file); the lines
// after it belong to that chant. `page IMAGE WIDTH HEIGHT LABEL` adds a page: IMAGE is a
// path relative to the chant file's folder, an absolute path or an http(s) URL; the size is
// in pixels (0 0 while not known). `zone PAGE X Y WIDTH HEIGHT syllable S` ties syllable S
// to a rectangle on page PAGE, `... neume S N` neume N of syllable S. Texts are in double
// quotes, with \" and \\ inside; a line starting with # is a comment.
#pragma once

#include "facsimile/facsimile_limits.h"
#include "files/reader_messages.h"
#include "model/records.h"
#include "syntax/read_error.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace chant {

// "kyrie.facsimile" for "kyrie.cht" (the extension replaced, or added when there is none).
QString facsimilePathFor(const QString& chantPath);

// True when a chant has pages, a manifest or a zone.
bool hasFacsimile(const Chant& chant);
bool hasFacsimile(const std::vector<Chant>& chants);

// An image location as the file keeps it: a local path relative to `chantFolder`, an URL
// as it is.
QString storedImageLocation(const QString& image, const QString& chantFolder);
// An image location as the program uses it: a relative path made absolute against
// `chantFolder`, an absolute path or an URL as it is.
QString resolvedImageLocation(const QString& stored, const QString& chantFolder);
// True for an http or https URL.
bool isImageUrl(const QString& location);

// The facsimile file of `chants`, whose chant file lies in `chantFolder`. Chants beyond
// the bounds of facsimile_limits.h are written as they are: see facsimileBeyondLimits.
QByteArray serializeFacsimile(const std::vector<Chant>& chants, const QString& chantFolder);

// What of `chants` lies beyond the bounds of facsimile_limits.h ("chant 2, page 14: the
// image's location is longer than 65536 characters"), or an empty text when their
// facsimile file (written for `chantFolder`) is one the reader takes whole.
QString facsimileBeyondLimits(const std::vector<Chant>& chants, const QString& chantFolder);

// Whether the facsimile file at `path` is one the reader takes (a facsimile file of any
// chants); `error` says why not.
bool isReadableFacsimileFile(const QString& path, ReadError* error);

// Reads a facsimile file held in `data` into `chants`, the chants of the chant file beside
// it, in its order: their pages and zones are replaced by the file's. On failure `chants`
// is left as it was, `error` says where and why, and false is returned. What the file
// says that cannot be kept (a zone of a syllable the chant does not have, a chant the file
// does not have) and local images that are missing are told through `messages`; the pages
// of missing images are kept with their zones.
bool parseFacsimile(const QByteArray& data, const QString& fileName, const QString& chantFolder,
                    std::vector<Chant>& chants, const ReaderMessageSink& messages,
                    ReadError* error);

// Reads the facsimile file at `path` (a regular file of at most kMaxFacsimileFileBytes),
// as parseFacsimile does.
bool readFacsimileFile(const QString& path, std::vector<Chant>& chants,
                       const ReaderMessageSink& messages, ReadError* error);

}  // namespace chant
