// The program's version as its texts show it ("1.2"). The build sets it from the project's
// version, so it is written in one place only.
#pragma once

#include <QString>

namespace marlox {

QString programVersion();

} // namespace marlox
