#pragma once

namespace quillmart {

/// The short messages of the notice toast: keys of NoticeTextData.csv.
enum class NoticeId {
  NotEnoughGold = 1,
  NotEnoughChoco = 2,
  ResearchBoardFull = 5,
  NotAvailable = 8,
  NotEnoughDecoPoint = 9,
  StoreResearchFull = 10,
  ToyTownFull = 11,
  CostumeAdWait = 12,  ///< Takes the minutes and the seconds left.
  NoStaffAtSlot = 13,
  ShowcaseShort = 14,
  LanguageButton = 15,
  CouponUsed = 16,
  CouponBigReward = 17,
  NoRejectTicket = 18,
  AdOfferUsed = 19,
  StoreNameEmpty = 20,
  StoreNameTooLong = 21,
  ChocoReceived = 22,  ///< Takes the amount.
};

}  // namespace quillmart
