/*
 * Holds only the defaulted out-of-line destructor of CPublisher.
 */
#include "Publisher.h"

CPublisher::~CPublisher() = default;
