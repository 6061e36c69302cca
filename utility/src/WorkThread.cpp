/*
 * Defines the defaulted CWorkThread destructor in its own translation unit.
 */
#include "WorkThread.h"

CWorkThread::~CWorkThread() = default;
