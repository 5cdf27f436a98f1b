// "Wykres": the cash of both shops and their popularity over the days, and beside the chart the
// same figures week by week in a table, which a screen reader reads and the keys move through.
#include "course_window.h"

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWeek = 7;

// The program's catalogue, handed over when the window is created.
TranslateText translateWith = nullptr;

QString translated(std::string_view id)
{
    return translateWith != nullptr ? translateWith(id) : QString::fromUtf8(id.data(), qsizetype(id.size()));
}

QString money(float amount)
{
    return QLocale().toString(static_cast<double>(amount), 'f', 2) + QStringLiteral(" zł");
}

// Round bounds a little beyond the values, so that the lines never touch the frame.
std::pair<double, double> moneyRange(const std::vector<kuflomat::DayRecord>& days)
{
    double low = 0, high = 1000;
    for (const kuflomat::DayRecord& day : days) {
        low = std::min({low, static_cast<double>(day.cash), static_cast<double>(day.rivalCash)});
        high = std::max({high, static_cast<double>(day.cash), static_cast<double>(day.rivalCash)});
    }
    const double step = std::pow(10.0, std::floor(std::log10(std::max(high - low, 1.0))));
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

// A dialog that holds nothing up: a screen reader announces it as a window of its own, and
// Escape closes it.
class CourseChartWindow : public QDialog, public CourseWindow {
public:
    explicit CourseChartWindow(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("Wykres"));
        setWindowTitle(translated("Wykres"));
        setAttribute(Qt::WA_QuitOnClose, false);
        setModal(false);

        chart->setLocalizeNumbers(true);
        chart->setLocale(QLocale());
        chart->legend()->setAlignment(Qt::AlignBottom);
        const std::pair<QLineSeries*, QString> named[] = {
            {cash, translated("Twoja kasa")},
            {rivalCash, translated("Kasa Drabuła")},
            {popularity, translated("Twoja popularność")},
            {rivalPopularity, translated("Popularność Drabuła")},
        };
        for (const auto& [series, name] : named) {
            series->setName(name);
            chart->addSeries(series);
        }
        // The same colour for each shop, the popularity dashed.
        const QColor player(0x1f, 0x5f, 0xbf), rival(0xc0, 0x30, 0x20);
        cash->setPen(QPen(player, 2));
        rivalCash->setPen(QPen(rival, 2));
        popularity->setPen(QPen(player, 1.5, Qt::DashLine));
        rivalPopularity->setPen(QPen(rival, 1.5, Qt::DashLine));

        days->setTitleText(translated("Dzień"));
        days->setLabelFormat(QStringLiteral("%.0f"));
        moneyAxis->setTitleText(translated("Kasa (zł)"));
        moneyAxis->setLabelFormat(QStringLiteral("%.0f"));
        popularityAxis->setTitleText(translated("Popularność"));
        popularityAxis->setRange(0, 100);
        popularityAxis->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(days, Qt::AlignBottom);
        chart->addAxis(moneyAxis, Qt::AlignLeft);
        chart->addAxis(popularityAxis, Qt::AlignRight);
        for (QLineSeries* series : {cash, rivalCash}) {
            series->attachAxis(days);
            series->attachAxis(moneyAxis);
        }
        for (QLineSeries* series : {popularity, rivalPopularity}) {
            series->attachAxis(days);
            series->attachAxis(popularityAxis);
        }

        auto* view = new QChartView(chart, this);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(560, 380);
        view->setFocusPolicy(Qt::NoFocus);
        view->setAccessibleName(translated("Wykres kasy i popularności obu sklepów"));
        view->setAccessibleDescription(translated("Te same wartości tydzień po tygodniu są w tabeli obok."));

        table->setObjectName(QStringLiteral("WykresTabela"));
        table->setAccessibleName(translated("Kasa i popularność obu sklepów tydzień po tygodniu"));
        table->setColumnCount(5);
        table->setHorizontalHeaderLabels({translated("Dzień"), translated("Twoja kasa"), translated("Popularność"),
                                          translated("Kasa Drabuła"), translated("Popularność Drabuła")});
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move inside it
        auto* tableLabel = new QLabel(translated("&Tydzień po tygodniu:"), this);
        tableLabel->setBuddy(table);

        auto* side = new QVBoxLayout;
        side->addWidget(tableLabel);
        side->addWidget(table);
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(view, 3);
        layout->addLayout(side, 2);
        resize(1100, 460);
    }

    QWidget* widget() override { return this; }

    void showCourse(const std::vector<kuflomat::DayRecord>& course) override
    {
        QList<QPointF> cashPoints, rivalPoints, popularityPoints, rivalPopularityPoints;
        for (const kuflomat::DayRecord& day : course) {
            cashPoints.append({double(day.day), double(day.cash)});
            rivalPoints.append({double(day.day), double(day.rivalCash)});
            popularityPoints.append({double(day.day), double(day.popularity)});
            rivalPopularityPoints.append({double(day.day), double(day.rivalPopularity)});
        }
        cash->replace(cashPoints);
        rivalCash->replace(rivalPoints);
        popularity->replace(popularityPoints);
        rivalPopularity->replace(rivalPopularityPoints);
        const int lastDay = course.empty() ? 1 : course.back().day;
        const int shownDays = std::max(lastDay, kWeek);
        days->setRange(1, shownDays);
        // Ticks on whole days from day 1, at most seven: an evenly divided axis put ticks between
        // two days and labelled them with a day they do not stand at.
        days->setTickType(QValueAxis::TicksDynamic);
        days->setTickAnchor(1);
        days->setTickInterval(std::max(1, (shownDays - 1 + 5) / 6));
        const auto [low, high] = moneyRange(course);
        moneyAxis->setRange(low, high);

        // Day 1, then each day that starts a week, and the latest day.
        std::vector<const kuflomat::DayRecord*> rows;
        for (const kuflomat::DayRecord& day : course)
            if ((day.day - 1) % kWeek == 0 || &day == &course.back())
                rows.push_back(&day);
        table->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            const kuflomat::DayRecord& day = *rows[static_cast<std::size_t>(row)];
            const QString cells[] = {QString::number(day.day), money(day.cash), QString::number(day.popularity),
                                     money(day.rivalCash), QString::number(day.rivalPopularity)};
            for (int column = 0; column < 5; ++column) {
                QTableWidgetItem* item = table->item(row, column);
                if (item == nullptr) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    table->setItem(row, column, item);
                }
                item->setText(cells[column]);
            }
        }
        table->resizeColumnsToContents();
        // Every column in sight, the scroll bar beside them.
        table->setMinimumWidth(table->horizontalHeader()->length() + table->verticalScrollBar()->sizeHint().width() +
                               2 * table->frameWidth());
    }

private:
    QChart* chart = new QChart;  // the view takes it
    QLineSeries* cash = new QLineSeries(this);
    QLineSeries* rivalCash = new QLineSeries(this);
    QLineSeries* popularity = new QLineSeries(this);
    QLineSeries* rivalPopularity = new QLineSeries(this);
    QValueAxis* days = new QValueAxis(this);
    QValueAxis* moneyAxis = new QValueAxis(this);
    QValueAxis* popularityAxis = new QValueAxis(this);
    QTableWidget* table = new QTableWidget(this);
};

}  // namespace

extern "C" Q_DECL_EXPORT CourseWindow* kuflomat_create_course_window(QWidget* parent, TranslateText translate)
{
    translateWith = translate;
    return new CourseChartWindow(parent);
}
