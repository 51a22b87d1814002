#pragma once

#include "common/ui/Application.h"

#include <QTemporaryDir>

/// The application of a test program: without a screen, and with settings of its own, also for the programs it starts.
class TestApplication {
public:
    explicit TestApplication(char** argv);

private:
    QTemporaryDir m_home;
    std::unique_ptr<Application> m_application;
};
