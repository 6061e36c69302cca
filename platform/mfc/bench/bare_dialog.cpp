// The start-up benchmark's baseline: a bare Qt program that shows one dialog
// of the size given on the command line holding what a login window holds,
// built in plain Qt code: a banner picture, three labelled entries, a captcha
// picture and four buttons, in the program's Chinese dialog font, placed by
// that font's metrics as a dialog template is.  With --empty the dialog is
// left empty (no control, no font set up): the smallest Qt program with a
// window, the second memory baseline.  At the dialog's first paint it writes
// "shown dialog <width> <height> <resident kB>" to standard output, then ends
// by itself.
//
//   bench_bare_dialog <width> <height> [--empty]
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

namespace {

long ResidentKilobytes()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

class BareDialog : public QDialog {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        if (m_reported)
            return;
        m_reported = true;
        std::printf("shown dialog %d %d %ld\n", width(), height(), ResidentKilobytes());
        std::fflush(stdout);
        QTimer::singleShot(0, this, &QDialog::accept);
    }

private:
    bool m_reported = false;
};

// The login window's controls, placed in units of the dialog font's average
// character width and height as a template's dialog units are.
void FillLikeALoginWindow(QDialog& dialog)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    dialog.setFont(font);
    const QFontMetrics metrics(font);
    const int cx = std::max(1, metrics.averageCharWidth());
    const int cy = std::max(1, metrics.height());
    const int w = dialog.width();

    QPixmap banner(w, cy * 7);
    {
        QPainter p(&banner);
        QLinearGradient g(0, 0, w, 0);
        g.setColorAt(0, QColor(0x1e, 0x5a, 0xa8));
        g.setColorAt(1, QColor(0x4a, 0x90, 0xd9));
        p.fillRect(banner.rect(), g);
        QFont big(font);
        big.setPixelSize(22);
        big.setBold(true);
        p.setFont(big);
        p.setPen(Qt::white);
        p.drawText(banner.rect().adjusted(cx * 10, 0, 0, -cy), Qt::AlignVCenter, QStringLiteral("Quorin 网上交易客户端"));
        p.setFont(font);
        p.drawText(banner.rect().adjusted(cx * 10, cy * 2, 0, 0), Qt::AlignVCenter,
                   QStringLiteral("安全·便捷·专业的网上金融服务"));
    }
    auto* top = new QLabel(&dialog);
    top->setPixmap(banner);
    top->setGeometry(0, 0, w, banner.height());

    const int y0 = banner.height() + cy;
    const char* const labels[] = {"用 户 名：", "登录密码：", "验 证 码："};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), &dialog);
        label->setGeometry(cx * 14, y0 + i * cy * 2, cx * 10, cy + 4);
        auto* edit = new QLineEdit(&dialog);
        edit->setGeometry(cx * 26, y0 + i * cy * 2, i == 2 ? cx * 10 : cx * 22, cy + 6);
        if (i == 1)
            edit->setEchoMode(QLineEdit::Password);
    }
    QPixmap captcha(81, 24);
    {
        QPainter p(&captcha);
        auto* random = QRandomGenerator::global();
        for (int y = 0; y < captcha.height(); ++y)
            for (int x = 0; x < captcha.width(); ++x) {
                p.setPen(QColor::fromRgb(random->generate() & 0xFFFFFF));
                p.drawPoint(x, y);
            }
        p.setPen(Qt::white);
        p.drawText(captcha.rect(), Qt::AlignCenter, QStringLiteral("A1b2"));
    }
    auto* picture = new QLabel(&dialog);
    picture->setPixmap(captcha);
    picture->setGeometry(cx * 38, y0 + 4 * cy, 81, 24);

    const char* const buttons[] = {"登 录", "退 出", "通讯设置", "键盘"};
    const int by = y0 + 7 * cy;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i]), &dialog);
        button->setGeometry(i < 2 ? cx * (16 + i * 22) : (i == 2 ? w - cx * 16 : cx * 50),
                            i < 2 ? by : (i == 2 ? by + cy * 3 : y0 + 2 * cy), i == 3 ? cx * 5 : cx * 14, cy * 2);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int width = argc > 1 ? std::atoi(argv[1]) : 400;
    const int height = argc > 2 ? std::atoi(argv[2]) : 300;
    const bool empty = argc > 3 && std::strcmp(argv[3], "--empty") == 0;
    QApplication app(argc, argv);
    BareDialog dialog;
    dialog.resize(width, height);
    if (!empty)
        FillLikeALoginWindow(dialog);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
