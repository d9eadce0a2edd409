#include "platform/programfiles.h"

#include "platform/services.h"

namespace programfiles {

QString path(const QString& name) { return services().programFolder + QLatin1Char('/') + name; }

}  // namespace programfiles
