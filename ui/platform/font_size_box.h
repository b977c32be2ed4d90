// A font-size selector: whole point sizes, picked from the sizes of the linked font or typed. Its
// change signal reports every change of the shown text, made by the user or by code; a text that
// is not a whole size above 0 reads as no size.
#pragma once

#include <QComboBox>

class FontSizeBox : public QComboBox
{
    Q_OBJECT

public:
    explicit FontSizeBox(QWidget *parent = nullptr);

    // The shown size in points; 0 while the text is not a size.
    int fontSize() const;
    void setFontSize(int points);
    // Lists the sizes of that font (the common sizes for a scalable or unknown one); the shown
    // text stays.
    void setFontName(const QString &name);

    // The list opens on the size shown (the nearest listed size when it is not listed).
    void showPopup() override;

signals:
    void fontSizeChanged();
};
