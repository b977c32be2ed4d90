// The About window: what the program is, its version, and the way to its web page and support.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TForm5;
}

class TForm5 : public QDialog
{
    Q_OBJECT

public:
    // The program's web host; example.org until the program has a site of its own.
    static inline const QString kWebHost = QStringLiteral("marlox.example.org");

    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

public slots:
    void AdvSmoothPanel1Click();
    void programpageClick();
    void contactClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm5> ui;
};

extern TForm5 *Form5;
