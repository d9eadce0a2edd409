// A probe loaded into the running program through Qt's generic plugins:
//
//     QT_PLUGIN_PATH=FOLDER QT_QPA_GENERIC_PLUGINS=suanyuanprobe suanyuan
//
// with this library in FOLDER/generic/. It watches the program from inside
// without being part of it: once a top-level window has painted, it prints
// "shown NAME", then "movie CONTROL FILE valid|invalid" for every animation
// the window shows, and the program goes on running. A message box is
// reported as "box TITLE", "text PIXELS" (the size of its text) and "button
// TEXT" for each of its buttons.
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QMessageBox>
#include <QAbstractButton>
#include <QMovie>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <cstdio>

namespace {

class Watcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (auto* box = qobject_cast<QMessageBox*>(watched); box && !m_boxes.contains(box)) {
                m_boxes.insert(box);
                QMetaObject::invokeMethod(
                    this, [box = QPointer<QMessageBox>(box)] { if (box) reportBox(box); }, Qt::QueuedConnection);
                return false;
            }
            if (widget && widget->isWindow() && !m_reported.contains(widget->objectName())) {
                m_reported.insert(widget->objectName());
                // Reported after the paint has finished and the window's
                // animations have had their first frame.
                QMetaObject::invokeMethod(
                    this, [this, window = QPointer<QWidget>(widget)] { if (window) report(window); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static void report(QWidget* window) {
        std::printf("shown %s\n", qPrintable(window->objectName()));
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (const QMovie* movie = label->movie())
                std::printf("movie %s %s %s\n", qPrintable(label->objectName()), qPrintable(movie->fileName()),
                            movie->isValid() ? "valid" : "invalid");
        std::fflush(stdout);
    }

    static void reportBox(QMessageBox* box) {
        std::printf("box %s\n", qPrintable(box->windowTitle()));
        std::printf("text %d\n", box->font().pixelSize());
        for (const QAbstractButton* button : box->buttons())
            std::printf("button %s\n", qPrintable(button->text()));
        std::fflush(stdout);
    }

    QSet<QString> m_reported;
    QSet<QMessageBox*> m_boxes;
};

}  // namespace

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("suanyuanprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        auto* watcher = new Watcher;
        qApp->installEventFilter(watcher);
        return watcher;
    }
};

#include "probe.moc"
