/*
 * Implements the platform services with Qt: message boxes built from Win32-style icon, button and
 * default flags, opening documents or URLs, starting detached programs, repeating timers keyed by
 * id, and primary-screen and cursor geometry. One instance serves the whole process. Timers stay
 * in m_timers until StopTimer or the destructor deletes them.
 */
#include "CQtServices.h"

#include "AppFolder.h"
#include "LocalPath.h"
#include "WndInternal.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace mfc {

CQtServices::CQtServices() = default;

CQtServices::~CQtServices()
{
    // Timers still registered at destruction are deleted here.
    for (auto& [id, timer] : m_timers)
        delete timer;
}

CQtServices& CQtServices::Instance()
{
    // Created on first use and never deleted, so its destructor never runs.
    static CQtServices* services = new CQtServices;
    return *services;
}

int CQtServices::MessageBox(const char* text, const char* caption, UINT type)
{
    QMessageBox box;
    box.setWindowTitle(mfc_win::ToQ(caption));
    box.setText(mfc_win::ToQ(text));
    // MB_ICONERROR and MB_ICONSTOP share MB_ICONHAND's value and so also show the Critical icon.
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int id;
    };
    std::vector<Choice> choices;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
    }
    for (const Choice& c : choices)
        box.addButton(c.button);
    // The MB_DEFBUTTONn bits, shifted down, index the buttons: MB_DEFBUTTON2 (0x100) gives 1, the
    // second button, and indexes past the end fall back to the last button.
    const size_t def = std::min<size_t>((type & MB_DEFMASK) >> 8, choices.size() - 1);
    box.setDefaultButton(choices[def].button);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Choice& c : choices) {
        if (clicked && box.button(c.button) == clicked)
            return c.id;
    }
    // When the box is closed without a button, for example with Escape, a one-button box returns
    // that button's id and any other returns IDCANCEL.
    return choices.size() == 1 ? choices[0].id : IDCANCEL;
}

bool CQtServices::ShellOpen(const std::string& target)
{
    const QString text = mfc_win::ToQ(target.c_str());
    const int colon = text.indexOf(':');
    // "C:\..." is a drive, not a scheme.
    if (colon > 1 && !text.contains('\\'))
        return QDesktopServices::openUrl(QUrl(text));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ToLocalPath(target))));
}

bool CQtServices::StartProcess(const std::string& program, const std::vector<std::string>& args)
{
    QString local = QString::fromStdString(ToLocalPath(program));
    // A bare name with no '/' is tried first beside the application (the folder string is joined
    // straight onto the name), then on PATH; if neither is found, nothing starts and the result is
    // false.
    if (!local.contains('/')) {
        const QString beside = QString::fromStdString(GetAppFolderLocal()) + local;
        if (QFileInfo(beside).isExecutable())
            local = beside;
        else {
            const QString found = QStandardPaths::findExecutable(local);
            if (found.isEmpty())
                return false;
            local = found;
        }
    }
    QStringList list;
    for (const std::string& arg : args)
        list << mfc_win::ToQ(arg.c_str());
    // The process is started detached and never waited for.
    return QProcess::startDetached(local, list);
}

CServices::TimerId CQtServices::StartTimer(std::chrono::milliseconds interval, std::function<void()> callback)
{
    auto* timer = new QTimer;
    // A zero or negative interval still gives a 1 ms timer.
    timer->setInterval(static_cast<int>(std::max<std::chrono::milliseconds::rep>(interval.count(), 1)));
    // Ids increase from m_next and are never reused by this instance.
    const TimerId id = m_next++;
    // The callback is moved into the connection and runs from the event loop on each timeout.
    QObject::connect(timer, &QTimer::timeout, timer, [cb = std::move(callback)] { cb(); });
    timer->start();
    m_timers[id] = timer;
    return id;
}

void CQtServices::StopTimer(TimerId id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();   // the callback may be running
    m_timers.erase(it);
}

SIZE CQtServices::ScreenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return CBasicServices::ScreenSize();
    const QSize size = screen->size();
    return SIZE{size.width(), size.height()};
}

RECT CQtServices::WorkArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return CBasicServices::WorkArea();
    const QRect r = screen->availableGeometry();
    // right and bottom are left plus width and top plus height, one past the last pixel, unlike
    // QRect::right() and QRect::bottom().
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

POINT CQtServices::CursorPos()
{
    const QPoint p = QCursor::pos();
    // Global screen coordinates.
    return POINT{p.x(), p.y()};
}

} // namespace mfc
