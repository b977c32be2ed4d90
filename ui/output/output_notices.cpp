#include "ui/output/output_notices.h"

#include "ui/platform/bgr_color.h"

void OutputNotices::show(const QString &text, Variant variant)
{
    NoticeSettings &defaults = m_box.defaults();
    const NoticeSettings standard = defaults;
    if (variant != Variant::Standard)
        defaults.gradientTo = bgrColor(0x00FFFF); // yellow
    if (variant == Variant::Print)
        defaults.minDurationMs = defaults.maxDurationMs = 1500;
    m_box.showNotice(text);
    // Later notices are standard again; the one just shown keeps its own copy.
    defaults = standard;
}
