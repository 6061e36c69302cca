#include "QuestionnaireBaseline.h"

#include "CWnd.h"
#include "WndBenchSupport.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

namespace benchbase {

namespace {

// Options of each of the ten questions.
constexpr int kOptions[10] = {4, 5, 4, 4, 5, 4, 4, 4, 3, 5};

QRect R(int x, int y, int cx, int cy)
{
    auto px = [](int v) { return (v * 6 + 2) / 4; };
    auto py = [](int v) { return (v * 12 + 4) / 8; };
    return QRect(px(x), py(y), px(cx), py(cy));
}

} // namespace

void OpenQuestionnaireInCode(CWnd* host)
{
    auto* page = new QWidget(host ? host->GetQWidget() : nullptr);
    page->setGeometry(R(0, 0, 663, 549));
    auto* heading = new QLabel(QStringLiteral(u"客户风险评估问卷"), page);
    heading->setGeometry(R(230, 20, 200, 12));
    auto* intro = new QLabel(QStringLiteral(u"以下10个问题将根据您的财务状况、投资经验、投资风格、风险偏好和风险承受能力等对您进行风险评估"), page);
    intro->setWordWrap(true);
    intro->setGeometry(R(15, 75, 630, 40));
    int y[2] = {120, 120};
    for (int q = 0; q < 10; ++q) {
        const int col = q < 5 ? 0 : 1;
        const int x = col == 0 ? 15 : 340;
        auto* caption = new QLabel(QStringLiteral(u"%1、问题").arg(q + 1), page);
        caption->setGeometry(R(x, y[col], 305, 10));
        y[col] += 13;
        auto* group = new QButtonGroup(page);
        for (int o = 0; o < kOptions[q]; ++o) {
            auto* radio = new QRadioButton(QStringLiteral(u"%1 选项").arg(QChar('A' + o)), page);
            radio->setGeometry(R(x + 10, y[col], 295, 10));
            group->addButton(radio, o);
            y[col] += 12;
        }
        y[col] += 6;
    }
    auto* submit = new QPushButton(QStringLiteral(u"提交"), page);
    submit->setGeometry(R(300, 512, 60, 16));
    auto* bar = new QScrollBar(Qt::Vertical, page);
    bar->setRange(0, 55);
    page->show();
    wndtest::PaintNow(page);
    delete page;
    wndtest::DeleteDestroyed();
}

} // namespace benchbase
