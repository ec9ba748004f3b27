#pragma once
// Makes every Qt warning of the running test function a failure, apart from
// the platform's expected ones (qt_warnings.cpp lists each with its reason).
// Call it from init().
void QtWarningsFail();
