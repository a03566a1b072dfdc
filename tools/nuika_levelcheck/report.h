// The lab's report: one table on the terminal and the same figures as JSON.
#pragma once

#include <string>
#include <vector>

#include "tools/nuika_levelcheck/measures.h"

// Spearman's rank correlation, tied values sharing their mean rank; 0 when
// either side is constant.
double spearman(const std::vector<double>& a, const std::vector<double>& b);

// Per stage: the mean of its ranks by frames, placements and kinds used.
std::vector<double> effort_scores(const std::vector<StageFigures>& stages);

// seconds: wall-clock time of the measuring; processor_seconds: of the processor.
std::string report_table(const std::vector<StageFigures>& stages, double seconds, double processor_seconds);
std::string report_json(const std::vector<StageFigures>& stages, double seconds, double processor_seconds);
