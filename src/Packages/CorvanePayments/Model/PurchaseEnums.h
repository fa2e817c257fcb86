/*
 * Defines the environments, platforms, stores, states and error codes that purchase code passes
 * around, each enum paired with a macro list of its enumerators. Enums without explicit numbers
 * count from 0 in declaration order, so inserting or moving a name shifts the values after it. The
 * error enums use negative codes with gaps between groups. An enumerator added to an enum also has
 * to be added to the list below it.
 */
#pragma once

#include "Runtime/Enum.h"

// The purchase library's enumerations with their fixed numeric values, which the wire and the stored records use.

namespace Corvane::Payments::IAP {

// Values follow position, from Production = 0 to Dev = 10. A new environment belongs at the end,
// or the existing numbers move.
enum class Environment { Production, Staging, Staging2, Smoke, Smoke2, Smoke3, Smoke4, Smoke5, Smoke6, Local, Dev };
QUADREL_ENUM(Environment, Production, Staging, Staging2, Smoke, Smoke2, Smoke3, Smoke4, Smoke5, Smoke6, Local, Dev)

enum class OS { IOS, Mac, Android, Web, Windows, Unknown };
QUADREL_ENUM(OS, IOS, Mac, Android, Web, Windows, Unknown)

/// `Stripe` is another name of `DirectPay`.
enum class Store {
    Apple = 0,
    AppleMac = 1,
    GooglePlay = 2,
    Amazon = 3,
    Facebook = 4,
    Microsoft = 5,
    Simulator = 6,
    DirectPay = 7,
    // Shares the value 7, so one switch cannot have a case for both names, and a comparison cannot
    // tell them apart.
    Stripe = 7,
    Steam = 8,
    MicrosoftUWP = 9,
    StripeAndroid = 10,
};
// Stripe is absent from this list because its value is already covered by DirectPay.
QUADREL_ENUM(Store, Apple, AppleMac, GooglePlay, Amazon, Facebook, Microsoft, Simulator, DirectPay, Steam, MicrosoftUWP,
             StripeAndroid)

enum class AndroidStore { GooglePlay, Amazon, Stripe };
// Numbered independently of Store: GooglePlay is 0 here but 2 there, and a plain cast of Stripe
// (2) to Store would give GooglePlay. Convert by name, not by number.
QUADREL_ENUM(AndroidStore, GooglePlay, Amazon, Stripe)

enum class StandaloneStore { Steam, MicrosoftUWP };
// Steam is 0 here and 8 in Store, so the same caution applies to casts.
QUADREL_ENUM(StandaloneStore, Steam, MicrosoftUWP)

enum class WebStore { Facebook, DirectPay };
// Facebook is 0 here and 4 in Store; DirectPay is 1 here and 7 there.
QUADREL_ENUM(WebStore, Facebook, DirectPay)

enum class FormFactor { Phone, Tablet, Universal, Unknown };
QUADREL_ENUM(FormFactor, Phone, Tablet, Universal, Unknown)

enum class PurchasableItemsStatus {
    // Zero means that neither source was fetched, and Unknown is 4. Structs that want Unknown as
    // their starting state must therefore set it explicitly, as FetchProductsSuccess does.
    CatalogAndStoreProductsNotFetched,
    StoreProductsNotFetched,
    CatalogProductsNotFetched,
    Successful,
    Unknown,
};
QUADREL_ENUM(PurchasableItemsStatus, CatalogAndStoreProductsNotFetched, StoreProductsNotFetched,
             CatalogProductsNotFetched, Successful, Unknown)

enum class FetchProductsError {
    // No enumerator is zero, so a value-initialized error matches none of them. NotInitialized has
    // the same number, -1000, as in the purchase error enums.
    NotInitialized = -1000,
    FetchingProductsAlreadyInProgress = -2000,
    FetchCatalogFailed = -2100,
    FetchStoreProductsFailed = -2200,
};
QUADREL_ENUM(FetchProductsError, NotInitialized, FetchingProductsAlreadyInProgress, FetchCatalogFailed,
             FetchStoreProductsFailed)

enum class TransactionState { Unknown, Failed, Pending, PendingApproval, Cancelled, Warning, Completed };
// Unknown is 0 here, but 3 in TransactionStatus below, where 0 means Success.
QUADREL_ENUM(TransactionState, Unknown, Failed, Pending, PendingApproval, Cancelled, Warning, Completed)

enum class TransactionStatus { Success, Refund, Chargeback, Unknown };
QUADREL_ENUM(TransactionStatus, Success, Refund, Chargeback, Unknown)

/// The code that a failed purchase reports to the game.
enum class PurchaseErrorType {
    NotInitialized = -1000,
    RiskScreenFailed = -3000,
    PrePurchaseAuthFailed = -3001,
    PurchaseAlreadyInProgress = -3100,
    ReceiptValidationError = -4000,
    // The general failure code, and the default of PurchaseFailedEventArgs until a more specific
    // one is set.
    PurchaseError = -5000,
    FinishRetryExceeded = -6000,
    StripeAuthenticationError = -7001,
    StripeKeyNotFound = -7002,
    InvalidStripeRequest = -7003,
    InvalidStripeResponse = -7004,
    StripeJsError = -7005,
    StripePurchaseFailed = -7006,
    GooglePlayVersionTooOld = -8000,
    AppleUnknownError = -9000,
    AppleClientInvalid = -9001,
    ApplePaymentNotAllowed = -9002,
    AppleProductNotAvailable = -9003,
    AppleConnectionInterrupted = -9004,
};
QUADREL_ENUM(PurchaseErrorType, NotInitialized, RiskScreenFailed, PrePurchaseAuthFailed, PurchaseAlreadyInProgress,
             ReceiptValidationError, PurchaseError, FinishRetryExceeded, StripeAuthenticationError, StripeKeyNotFound,
             InvalidStripeRequest, InvalidStripeResponse, StripeJsError, StripePurchaseFailed, GooglePlayVersionTooOld,
             AppleUnknownError, AppleClientInvalid, ApplePaymentNotAllowed, AppleProductNotAvailable,
             AppleConnectionInterrupted)

/// Why a transaction failed: the same values as `PurchaseErrorType`, with -7003 and -7004 named for web requests.
enum class TransactionErrorType {
    // Because the numbers match PurchaseErrorType one for one, a cast between the two keeps the
    // meaning. A code added to or renumbered in one enum must change in the other as well.
    NotInitialized = -1000,
    RiskScreenFailed = -3000,
    PrePurchaseAuthFailed = -3001,
    PurchaseAlreadyInProgress = -3100,
    ReceiptValidationError = -4000,
    PurchaseError = -5000,
    FinishRetryExceeded = -6000,
    StripeAuthenticationError = -7001,
    StripeKeyNotFound = -7002,
    // The same number gives a different name: -7003 is InvalidStripeRequest in PurchaseErrorType
    // and InvalidWebRequest here.
    InvalidWebRequest = -7003,
    InvalidWebResponse = -7004,
    StripeJsError = -7005,
    StripePurchaseFailed = -7006,
    GooglePlayVersionTooOld = -8000,
    AppleUnknownError = -9000,
    AppleClientInvalid = -9001,
    ApplePaymentNotAllowed = -9002,
    AppleProductNotAvailable = -9003,
    AppleConnectionInterrupted = -9004,
};
QUADREL_ENUM(TransactionErrorType, NotInitialized, RiskScreenFailed, PrePurchaseAuthFailed, PurchaseAlreadyInProgress,
             ReceiptValidationError, PurchaseError, FinishRetryExceeded, StripeAuthenticationError, StripeKeyNotFound,
             InvalidWebRequest, InvalidWebResponse, StripeJsError, StripePurchaseFailed, GooglePlayVersionTooOld,
             AppleUnknownError, AppleClientInvalid, ApplePaymentNotAllowed, AppleProductNotAvailable,
             AppleConnectionInterrupted)

} // namespace Corvane::Payments::IAP
