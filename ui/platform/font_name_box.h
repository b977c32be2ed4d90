// A font-name selector: lists the installed font families and shows the chosen one. Its change
// signal reports every change of the shown name, made by the user or by code. A linked size
// selector is told each name so that its sizes follow the font.
#pragma once

#include <QComboBox>

class FontSizeBox;

class FontNameBox : public QComboBox
{
    Q_OBJECT

public:
    explicit FontNameBox(QWidget *parent = nullptr);

    QString fontName() const { return currentText(); }
    // Shows name, adding it to the list when no installed family carries it, so that a design
    // name shows as written on any system.
    void setFontName(const QString &name);
    void setSizeBox(FontSizeBox *sizes);

signals:
    void fontNameChanged(const QString &name);

private:
    FontSizeBox *m_sizes = nullptr;
};
