// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ModelTester.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Installed for the tester's lifetime: warnings, criticals and fatals in the qt.modeltest category
// become gtest failures, and every other message is dropped, not passed to the previous handler.
void failOnModelWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
        std::strcmp(context.category, "qt.modeltest") == 0)
        ADD_FAILURE() << "model tester: " << message.toStdString();
}

} // namespace

ModelTester::ModelTester(QAbstractItemModel* model) : m_previous(qInstallMessageHandler(failOnModelWarning))
{
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelTester::~ModelTester()
{
    // The tester goes first, so any warning it reports while tearing down still fails the test.
    m_tester.reset();
    qInstallMessageHandler(m_previous);
}
