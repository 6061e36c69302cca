/*
 * Holds only the defaulted out-of-line destructor of CSubscriber.
 */
#include "Subscriber.h"

CSubscriber::~CSubscriber() = default;
