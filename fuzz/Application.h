#pragma once

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

/// Starts the application that all inputs share, with settings of its own.
inline void StartApplicationOnce()
{
    static const QTemporaryDir home;
    static QByteArray name = "Fuzzer";
    static char* arguments[] = {name.data()};
    static int count = 1;
    if (QCoreApplication::instance())
        return;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("*.warning=false");
    // Never destroyed: an application that ends after `main` loses its fonts, which would count as a leak.
    [[maybe_unused]] static const auto* const application = new QGuiApplication(count, arguments);
}

/// Fontconfig holds its data by offsets, which the leak checker cannot follow.
extern "C" [[gnu::used]] inline const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}
