/*
 * Defines RunObserver's defaulted destructor out of line, apart from its header.
 */
#include "sicom/RunObserver.h"

RunObserver::~RunObserver() = default;
