// CPublisher: the registration interface of a device that hands its lines to
// subscriber objects.  Subscribers are not owned.
#pragma once

#include "HobrinExport.h"

class CSubscriber;

class HOBRIN_API CPublisher {
public:
    virtual ~CPublisher();
    virtual void Register(CSubscriber* subscriber) = 0;
    virtual void UnRegister(CSubscriber* subscriber) = 0;
};
