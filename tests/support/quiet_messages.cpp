#include "support/quiet_messages.h"

#include <QString>
#include <QtGlobal>

namespace chanttest {

namespace {

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.contains(QLatin1String("does not support raise")) ||
        message.contains(QLatin1String("does not support grabbing the keyboard")) ||
        // No sound server on the test machine: the playback goes to its null output.
        message.contains(QLatin1String("pa_context_connect() failed")))
        return;
    previousHandler(type, context, message);
}

}  // namespace

void installQuietMessageHandler() {
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietHandler);
}

}  // namespace chanttest
