// The types of test data columns that several test files use. A type is declared to Qt's
// meta-type system once in a program (the test files are compiled together in a unity
// build), so the files that need one include this header.
#pragma once

#include "model/prompter.h"
#include "model/records.h"

#include <QMetaType>

#include <vector>

Q_DECLARE_METATYPE(chant::Answer)
Q_DECLARE_METATYPE(chant::Chant)
Q_DECLARE_METATYPE(chant::ImageZone)
Q_DECLARE_METATYPE(std::vector<int>)
