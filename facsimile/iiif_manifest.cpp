/*
 * Reads a IIIF Presentation manifest of either version 2 or version 3 into the pages a facsimile
 * holds, and turns a full-size IIIF image address into one of a smaller size. parseIiifManifest
 * checks the size, the JSON and the Manifest type, then takes the canvases: version 3's root
 * "items", or version 2's "canvases" of the first sequence. Each canvas becomes a page through
 * pageOfV2 or pageOfV3, which share textOf for the label, sizeOf for the width and height and
 * imageOf for the image address. Canvases with no http(s) image are skipped, and the caller's
 * manifest changes only when the whole read succeeds with at least one page.
 */
#include "facsimile/iiif_manifest.h"

#include "facsimile/facsimile_limits.h"
#include "syntax/message_text.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

namespace chant {

namespace {

// Gives tr() the translation context chant::IiifManifest, so the error messages below are
// translated under that name.
struct ManifestTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::IiifManifest)
};

// The longest label kept, in characters.
constexpr int kMaxLabel = 200;

// Version 3 names the identifier "id" and version 2 "@id"; an empty "id" falls back to "@id".
QString idOf(const QJsonObject& object) {
    const QString id = object.value(QLatin1String("id")).toString();
    return id.isEmpty() ? object.value(QLatin1String("@id")).toString() : id;
}

// A label: a string, a list of strings, a v2 language value ({"@value": ...}) or a v3
// language map ({"en": ["p. 12"]}); the first text found.
QString textOf(const QJsonValue& value, int depth = 0) {
    // Nesting deeper than five levels yields no text, so a label nested without end cannot recurse
    // without bound.
    if (depth > 4)
        return QString();
    if (value.isString())
        return value.toString().left(kMaxLabel);
    // A numeric label becomes text, so 12 gives "12".
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            const QString text = textOf(item, depth + 1);
            if (!text.isEmpty())
                return text;
        }
        return QString();
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.contains(QLatin1String("@value")))
            return textOf(object.value(QLatin1String("@value")), depth + 1);
        // The "none" and "en" entries come before any other language, and the first of them
        // present is returned even when it gives empty text.
        for (const QString& language : {QStringLiteral("none"), QStringLiteral("en")}) {
            if (object.contains(language))
                return textOf(object.value(language), depth + 1);
        }
        // Otherwise the first language whose value gives non-empty text, in the object's key
        // order.
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString text = textOf(it.value(), depth + 1);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString();
}

qint32 sizeOf(const QJsonValue& value) {
    // Anything that is not a number reads as 0. For example, 6000 gives 6000 and 812.7 gives 812,
    // while 0, -5 and 2e9 give 0.
    const double size = value.toDouble(0);
    // A size beyond the bounds is not known: the image tells it when it comes.
    return size >= 1 && size <= kMaxImagePixels ? static_cast<qint32>(size) : 0;
}

// The first image service's address, of either version of the Image API.
QString serviceOf(const QJsonValue& service) {
    // A list of services gives the first service with an address; items that are not objects give
    // an empty address.
    if (service.isArray()) {
        for (const QJsonValue& item : service.toArray()) {
            const QString id = serviceOf(item.toObject());
            if (!id.isEmpty())
                return id;
        }
        return QString();
    }
    return idOf(service.toObject());
}

// The image of an image resource (v2) or annotation body (v3), through a choice of images
// (the first); "" when there is none.
QString imageOf(const QJsonObject& resource, int depth = 0) {
    if (depth > 4)
        return QString();
    // Joining "type" and "@type" lets a single contains() check cover both manifest versions.
    const QString type = resource.value(QLatin1String("type")).toString() +
                         resource.value(QLatin1String("@type")).toString();
    if (type.contains(QLatin1String("Choice"))) {
        // Version 3 lists the choices in "items" and version 2 in "default". A value that is not
        // an array is tried as a single resource.
        const QJsonValue items = resource.contains(QLatin1String("items"))
                                     ? resource.value(QLatin1String("items"))
                                     : resource.value(QLatin1String("default"));
        if (items.isArray())
            for (const QJsonValue& item : items.toArray()) {
                const QString image = imageOf(item.toObject(), depth + 1);
                if (!image.isEmpty())
                    return image;
            }
        return imageOf(items.toObject(), depth + 1);
    }
    const QString id = idOf(resource);
    // An image given only by its service, or by the service's own address.
    const QString service = serviceOf(resource.value(QLatin1String("service")));
    // An id equal to the service's address names the service, not an image file, so the image is
    // built from the service instead.
    if (!id.isEmpty() && (service.isEmpty() || id != service))
        return id;
    if (!service.isEmpty()) {
        QString base = service;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return base + QStringLiteral("/full/full/0/default.jpg");
    }
    return QString();
}

bool isAddress(const QString& image) {
    return image.startsWith(QLatin1String("http://")) ||
           image.startsWith(QLatin1String("https://"));
}

// The page of a v2 canvas: its first image.
FacsimilePage pageOfV2(const QJsonObject& canvas) {
    FacsimilePage page;
    page.label = textOf(canvas.value(QLatin1String("label")));
    page.width = sizeOf(canvas.value(QLatin1String("width")));
    page.height = sizeOf(canvas.value(QLatin1String("height")));
    for (const QJsonValue& image : canvas.value(QLatin1String("images")).toArray()) {
        page.image = imageOf(image.toObject().value(QLatin1String("resource")).toObject());
        if (!page.image.isEmpty())
            break;
    }
    return page;
}

// The page of a v3 canvas: the body of its first painting annotation that is an image.
FacsimilePage pageOfV3(const QJsonObject& canvas) {
    FacsimilePage page;
    page.label = textOf(canvas.value(QLatin1String("label")));
    page.width = sizeOf(canvas.value(QLatin1String("width")));
    page.height = sizeOf(canvas.value(QLatin1String("height")));
    for (const QJsonValue& annotationPage : canvas.value(QLatin1String("items")).toArray()) {
        for (const QJsonValue& annotation :
             annotationPage.toObject().value(QLatin1String("items")).toArray()) {
            const QJsonValue body = annotation.toObject().value(QLatin1String("body"));
            // Only the first body of an array of bodies is looked at.
            const QJsonObject resource =
                body.isArray() ? body.toArray().first().toObject() : body.toObject();
            page.image = imageOf(resource);
            if (!page.image.isEmpty())
                return page;
        }
    }
    return page;
}

}  // namespace

bool parseIiifManifest(const QByteArray& json, const QString& source, IiifManifest& manifest,
                       QString* error) {
    auto failed = [&](const QString& why) {
        if (error)
            *error = ManifestTexts::tr("%1: not a IIIF manifest: %2").arg(source, why);
        return false;
    };
    // The size is checked before parsing, so an oversized file is never parsed.
    if (json.size() > kMaxManifestBytes)
        return failed(ManifestTexts::tr("larger than %1 MB").arg(kMaxManifestBytes >> 20));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(ManifestTexts::tr("%1 at byte %2")
                          .arg(parseError.errorString())
                          .arg(parseError.offset));
    if (!document.isObject())
        return failed(ManifestTexts::tr("the file holds no JSON object"));
    const QJsonObject root = document.object();
    const QString type = root.value(QLatin1String("type")).toString() +
                         root.value(QLatin1String("@type")).toString();
    if (!type.contains(QLatin1String("Manifest")))
        return failed(ManifestTexts::tr("its type is \"%1\", not Manifest").arg(shownText(type)));

    IiifManifest read;
    read.label = textOf(root.value(QLatin1String("label")));
    QJsonArray canvases;
    // The version is decided only by whether the root has "items".
    const bool version3 = root.contains(QLatin1String("items"));
    if (version3) {
        canvases = root.value(QLatin1String("items")).toArray();
    } else {
        const QJsonArray sequences = root.value(QLatin1String("sequences")).toArray();
        if (!sequences.isEmpty())
            canvases = sequences.first().toObject().value(QLatin1String("canvases")).toArray();
    }
    for (const QJsonValue& canvas : canvases) {
        // The count covers only the pages kept. Once kMaxFacsimilePages pages are kept, any
        // further canvas fails the read, even one with no image.
        if (read.pages.size() >= static_cast<size_t>(kMaxFacsimilePages))
            return failed(ManifestTexts::tr("more than %1 pages").arg(kMaxFacsimilePages));
        FacsimilePage page = version3 ? pageOfV3(canvas.toObject()) : pageOfV2(canvas.toObject());
        // Local paths and other schemes are skipped like canvases with no image, so only http and
        // https addresses become pages.
        if (page.image.isEmpty() || !isAddress(page.image))
            continue;
        if (page.image.size() > kMaxFacsimileTextChars)
            return failed(ManifestTexts::tr("the image address of canvas %1 is longer than %2 "
                                            "characters")
                              .arg(read.pages.size() + 1)
                              .arg(kMaxFacsimileTextChars));
        read.pages.push_back(std::move(page));
    }
    if (read.pages.empty())
        return failed(ManifestTexts::tr("no canvas has an image"));
    // The manifest is assigned only here, so on every failure the caller's manifest is left as it
    // was.
    manifest = std::move(read);
    return true;
}

QString iiifImageOfSize(const QString& image, int longestSide) {
    // Matches an Image API address that ends in a full-size request, where group 1 is the size
    // segment.
    static const QRegularExpression fullSize(
        QStringLiteral("/full/(full|max)/0/(default|native|color|gray)\\.(jpg|png|tif|webp)$"));
    const QRegularExpressionMatch match = fullSize.match(image);
    if (!match.hasMatch())
        return image;
    QString sized = image;
    // The size is replaced with the fit-within form "!w,h". For example,
    // ".../full/full/0/default.jpg" with 800 becomes ".../full/!800,800/0/default.jpg".
    sized.replace(match.capturedStart(1), match.capturedLength(1),
                  QStringLiteral("!%1,%1").arg(longestSide));
    return sized;
}

}  // namespace chant
