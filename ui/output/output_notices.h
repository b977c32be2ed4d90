// The notices that confirm the output commands: a grid or a graph copied to the clipboard, a set
// of tables printed. Each fades in and out by itself; the variants differ in how long they stay
// and in the colour their gradient ends in.
#pragma once

#include "ui/platform/notice_box.h"

class OutputNotices
{
public:
    enum class Variant { Standard, GraphCopy, Print };

    void show(const QString &text, Variant variant);

private:
    NoticeBox m_box;
};
