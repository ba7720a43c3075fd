// The object names of the review of proposed letters, by which tests and the help find
// its controls. They stand here and nowhere else.
#pragma once

namespace chant::objectname::proposals {

inline constexpr char kWindow[] = "ProposeLetters";
inline constexpr char kSummary[] = "proposalSummary";
inline constexpr char kSyllables[] = "proposedSyllables";
inline constexpr char kDisagreements[] = "proposalDisagreements";
inline constexpr char kAcceptAll[] = "AcceptAll";
inline constexpr char kAcceptSyllable[] = "AcceptSyllable";
inline constexpr char kReject[] = "RejectProposals";

}  // namespace chant::objectname::proposals
