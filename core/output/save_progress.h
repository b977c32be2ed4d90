// The hook through which a long save lets the window live: called after every row made and
// every chunk written, so it must be cheap; empty when nobody is watching.
#pragma once

#include <functional>

namespace marlox {

using SaveProgress = std::function<void()>;

// Calls progress when there is one.
inline void reportProgress(const SaveProgress &progress)
{
    if (progress)
        progress();
}

} // namespace marlox
