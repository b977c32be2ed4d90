/*
 * Returns the version text the build defines; compiling fails when none is defined.
 */
#include "core/app/program_version.h"

#ifndef MARLOX_VERSION
#error "MARLOX_VERSION is set by the build from the project's version"
#endif

namespace marlox {

QString programVersion()
{
    return QStringLiteral(MARLOX_VERSION);
}

} // namespace marlox
