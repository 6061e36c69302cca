// The start-up benchmark's baseline: a bare Qt program that shows one empty
// dialog of the size given on the command line and, at the dialog's first
// paint, writes "shown dialog <width> <height> <resident kB>" to standard
// output.
// It then ends by itself.
//
//   bench_bare_dialog <width> <height>
#include <QApplication>
#include <QDialog>
#include <QPaintEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

} // namespace

int main(int argc, char** argv)
{
    const int width = argc > 1 ? std::atoi(argv[1]) : 400;
    const int height = argc > 2 ? std::atoi(argv[2]) : 300;
    QApplication app(argc, argv);
    BareDialog dialog;
    dialog.resize(width, height);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
