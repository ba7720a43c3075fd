/*
 * Writes and reads the small JSON companion of a recovery copy, and words the question shown about
 * it. fromBytes accepts only what toBytes makes: the same kind string, a string for the file and a
 * time in ISO form.
 */
#include "recovery/recovery_note.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace chant {

namespace {

struct NoteTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Recovery)
};

const QString kKind = QStringLiteral("chant-entry recovery copy");

}  // namespace

// The time is stored in UTC, so a note read back in another time zone names the same moment.
QByteArray RecoveryNote::toBytes() const {
    QJsonObject object;
    object.insert(QStringLiteral("kind"), kKind);
    object.insert(QStringLiteral("file"), documentPath);
    object.insert(QStringLiteral("made"), made.toUTC().toString(Qt::ISODate));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// note is changed only on success; on any failure it keeps what it held, and problem is set only
// when it is not null.
bool RecoveryNote::fromBytes(const QByteArray& bytes, RecoveryNote& note, QString* problem) {
    auto fail = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return false;
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (document.isNull())
        return fail(NoteTexts::tr("not a recovery note: %1").arg(error.errorString()));
    const QJsonObject object = document.object();
    // A document that is not an object gives an empty object here, so it fails this check too.
    if (object.value(QStringLiteral("kind")).toString() != kKind)
        return fail(NoteTexts::tr("not a recovery note"));
    const QJsonValue file = object.value(QStringLiteral("file"));
    const QDateTime made =
        QDateTime::fromString(object.value(QStringLiteral("made")).toString(), Qt::ISODate);
    // An empty string passes: it stands for chants never saved to a file.
    if (!file.isString())
        return fail(NoteTexts::tr("the note names no chant file"));
    if (!made.isValid())
        return fail(NoteTexts::tr("the note does not say when the copy was made"));
    note.documentPath = file.toString();
    note.made = made;
    return true;
}

QString recoveredQuestion(const RecoveryNote& note, const QDateTime& now) {
    const QString what = note.documentPath.isEmpty()
                             ? QCoreApplication::translate("chant::Recovery",
                                                           "chants not yet saved to a file")
                             : QFileInfo(note.documentPath).fileName();
    const QDateTime local = note.made.toLocalTime();
    // Both sides are compared in local time; a copy from today shows only the time, such as
    // "14:02", and other copies also get the day in the user's locale.
    const QString when =
        local.date() == now.toLocalTime().date()
            ? local.toString(QStringLiteral("HH:mm"))
            : QLocale().toString(local, QStringLiteral("d MMMM yyyy, HH:mm"));
    return QCoreApplication::translate("chant::Recovery",
                                       "Unsaved changes to %1 from %2 were recovered")
        .arg(what, when);
}

}  // namespace chant
